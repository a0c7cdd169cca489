// A shown top-level window holding one GL canvas of a given client size, for the GL tests.
#pragma once

#include "app/CVerdelApp.h"
#include "platform/rm/GlCanvas.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/utils.h>

namespace rm_testing {

class GlWindow {
public:
    GlWindow(int width, int height) {
        // Links the program's application object in, so the toolkit is up.
        if (!wxTheApp || !&wxGetApp()) return;
        m_frame = new wxFrame(nullptr, wxID_ANY, "rm");
        m_canvas = new rm::GlCanvas(m_frame);
        m_frame->SetClientSize(width, height);
        m_frame->Show();
        for (int i = 0; i < 200 && !m_canvas->IsShownOnScreen(); ++i) {
            wxYield();
            wxMilliSleep(5);
        }
    }
    ~GlWindow() {
        if (m_frame) m_frame->Destroy();
        if (wxTheApp) wxTheApp->ProcessIdle();
    }
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    bool Ready() const { return m_canvas && m_canvas->IsShownOnScreen(); }
    rm::GlCanvas* Canvas() const { return m_canvas; }

private:
    wxFrame* m_frame = nullptr;
    rm::GlCanvas* m_canvas = nullptr;
};

}  // namespace rm_testing

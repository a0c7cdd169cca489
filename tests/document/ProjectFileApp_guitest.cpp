/*
 * Reads a project through the application object and checks what a refused file leaves alone and
 * what an accepted one changes. The refused file comes first, so the untouched import name and
 * title are still there to compare.
 */
#include "ProjectFileFixture.h"

#include "app/CVerdelApp.h"
#include "platform/ui/MessageBox.h"

namespace projectfile_test {
namespace {

TEST_F(ProjectFileTest, ApplicationReadsThroughTheDocumentAndKeepsItsImportOnRejection) {
    CVerdelApp& app = wxGetApp();
    const wxString good = wxString::FromUTF8(dir.Write("ogród.vdl", Fixture("full_v3.vdl")).string());
    std::string bad = Fixture("full_v3.vdl");
    // Just the first line, up to its carriage return, is swapped, so the refusal can come from
    // nothing but the header.
    bad.replace(0, bad.find('\r'), "---- verdel 1.300000 save ----");
    const wxString rejected = wxString::FromUTF8(dir.Write("nowy.vdl", bad).string());

    app.SetCommandLineFile("/home/ala/dzialka.vdl");
    app.SetImportFile("/home/ala/dom.wrl");
    doc.m_strNextTitle = "poprzedni";
    ui::MessageCapture messages;
    EXPECT_FALSE(app.ReadProject(doc, rejected));
    EXPECT_EQ(messages.Calls().size(), 1u);
    EXPECT_EQ(app.GetImportFile(), "/home/ala/dom.wrl");
    EXPECT_EQ(doc.m_strNextTitle, "poprzedni");

    EXPECT_TRUE(app.ReadProject(doc, good));
    EXPECT_TRUE(app.GetImportFile().empty());
    // The title comes from the command line's file name, not from ogród.vdl, the file that was
    // read.
    EXPECT_EQ(doc.m_strNextTitle, "dzialka.vdl");
    EXPECT_EQ(doc.m_labels.GetCount(), 2);
    EXPECT_TRUE(doc.m_bObjectsPending);
    // Labels are there after the first step, but the elements wait for this second call.
    doc.ReadObjects();
    EXPECT_EQ(doc.m_elements.GetCount(), 3);

    // The application object is shared by the tests of the process, so the name is cleared again.
    app.SetCommandLineFile(wxString());
}

}  // namespace
}  // namespace projectfile_test

// A modal dialog of type Dialog answered by a test: `act` fills it in as a user would and
// returns the button that closes it.
#pragma once

#include <wx/testing.h>

#include <functional>

namespace testing_support {

template <class Dialog>
class Answer : public wxExpectModalBase<Dialog, Answer<Dialog>> {
public:
    explicit Answer(std::function<int(Dialog*)> act) : m_act(std::move(act)) {}

protected:
    int OnInvoked(Dialog* dialog) const override { return m_act(dialog); }

private:
    std::function<int(Dialog*)> m_act;
};

}  // namespace testing_support

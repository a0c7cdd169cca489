// What the document and its elements ask of the plan view that shows them: the reset before a
// project is read, and whether the plan is in design mode (not the height editor). The plan
// view implements it and the application hands it to the document (CVerdelDoc::SetPlanView).
#pragma once

class CPlanViewLink {
public:
    virtual ~CPlanViewLink() = default;

    // A new or opened project is coming: undo emptied, the set-up pending.
    virtual void ResetForNewDocument() = 0;
    // True in design mode, false in the height editor.
    virtual bool IsDesignMode() const = 0;
};

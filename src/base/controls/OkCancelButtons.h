// The "OK" and "Anuluj" row every plant dialog ends with (ids wxID_OK and wxID_CANCEL).
#pragma once

class wxSizer;
class wxWindow;

wxSizer* MakeOkCancelButtons(wxWindow* dialog);

#include "planview/CVerdelView.h"
#include "platform/fs/Paths.h"

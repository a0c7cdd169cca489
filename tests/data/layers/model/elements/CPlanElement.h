#pragma once

#include "document/CVerdelDoc.h"

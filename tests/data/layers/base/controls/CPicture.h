#pragma once

#include "resources/Folders.h"

#pragma once

#include "controls/CPicture.h"
#include "elements/CPlanElement.h"

#pragma once

#include "platform/fs/Paths.h"

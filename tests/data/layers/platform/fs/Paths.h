// The layer fixture (tests/layers): platform.
#pragma once

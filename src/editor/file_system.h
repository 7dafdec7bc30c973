// The editor saves through the one file-system seam every writer shares.
#pragma once

#include "platform/file_system.h"

// What the resource generator asks and writes, so that a programme's form can do it with its save.
#pragma once

#include "skeleton/set_work.h"

namespace tq {

/// The programme in PCR's copies of its course's resources: rows typed by hand are none of them.
GeneratedRows courseResourceCopies();

/// Copies each resource of the course in CUR that the programme in PCR does not hold yet.
void copyMissingResources();

}  // namespace tq

// The looks, the pace and the manners of the stud table.
#pragma once

#include "tables/engine/table_style.h"

namespace krav::stud {

TableStyle StudStyle();

}  // namespace krav::stud

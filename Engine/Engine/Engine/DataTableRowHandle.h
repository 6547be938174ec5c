#pragma once

// FDataTableRowHandle lives with UDataTable, as in the engine's layout.
#include "Engine/DataTable.h"

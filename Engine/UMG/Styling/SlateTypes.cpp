#include "Styling/SlateTypes.h"

// The style structs are plain data; their reflection is generated.

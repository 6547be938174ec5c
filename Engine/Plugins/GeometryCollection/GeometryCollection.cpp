#include "GeometryCollection.h"

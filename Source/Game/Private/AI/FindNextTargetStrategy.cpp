/*
 * The native Execute body is empty, so it changes no property.
 */
#include "AI/FindNextTargetStrategy.h"

void UFindNextTargetStrategy::Execute_Implementation()
{
}

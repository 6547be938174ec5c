/*
 * Relays a variable's change to the set; RegisterVariable binds this function by its name in a
 * string, so a rename must change both.
 */
#include "GlobalVariables/ArticyBaseVariableSet.h"

void UArticyBaseVariableSet::BroadcastOnVariableChanged(UArticyVariable* Variable)
{
	OnVariableChanged.Broadcast(Variable);
}

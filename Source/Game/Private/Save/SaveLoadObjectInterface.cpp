/*
 * Gives the default save id, empty when no object stands behind the interface.
 */
#include "Save/SaveLoadObjectInterface.h"

FString ISaveLoadObjectInterface::GetSaveId() const
{
	const UObject* Object = _getUObject();
	return Object ? Object->GetPathName() : FString();
}

/*
 * Its constructor only hands the object initializer to the base class.
 */
#include "Player/PlayerContextManager.h"

UPlayerContextManager::UPlayerContextManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

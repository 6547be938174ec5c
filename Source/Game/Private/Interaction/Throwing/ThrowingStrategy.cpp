/*
 * Passes the object initializer on to the base and adds nothing.
 */
#include "Interaction/Throwing/ThrowingStrategy.h"

UThrowingStrategy::UThrowingStrategy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

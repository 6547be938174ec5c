/*
 * Defines the constructor, which forwards its initializer and sets nothing else.
 */
#include "AI/Cover.h"

ACover::ACover(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

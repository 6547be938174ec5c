/*
 * Creates the field component with the actor and makes it the root, so placing the actor places
 * its field.
 */
#include "FieldSystemActor.h"

#include "FieldSystemComponent.h"

AFieldSystemActor::AFieldSystemActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	FieldSystemComponent = CreateDefaultSubobject<UFieldSystemComponent>(TEXT("FieldSystemComponent"));
	RootComponent = FieldSystemComponent;
}

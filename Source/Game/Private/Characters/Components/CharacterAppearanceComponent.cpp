/*
 * Construction only passes the object initializer on to the base component class.
 */
#include "Characters/Components/CharacterAppearanceComponent.h"

#include "Characters/Components/CharacterDataAsset.h"

UCharacterAppearanceComponent::UCharacterAppearanceComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

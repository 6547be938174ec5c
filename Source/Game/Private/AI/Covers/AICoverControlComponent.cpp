#include "AI/Covers/AICoverControlComponent.h"

#include "AI/Covers/CoverComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Pawn.h"

UAICoverControlComponent::UAICoverControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UAICoverControlComponent::ConfigureForPawn(APawn* Pawn)
{
	CoverComponent = GetComponentByNameOrClass<UCoverComponent>(Pawn);
}

bool UAICoverControlComponent::IsInReferencePoint() const
{
	const UCoverComponent* Cover = CoverComponent.Get();
	return Cover && Cover->bIsInReferencePoint;
}

#include "Enemies/OblivaxAICharacter.h"

#include "AI/Covers/CoverComponent.h"
#include "AI/Covers/VentCoverComponent.h"

AOblivaxAICharacter::AOblivaxAICharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CoverComponent = CreateDefaultSubobject<UCoverComponent>(TEXT("CoverComponent"));
	VentCoverComponent = CreateDefaultSubobject<UVentCoverComponent>(TEXT("VentCoverComponent"));
}

void AOblivaxAICharacter::BeginVentCoverTracking()
{
	VentCoverComponent->BindTargetLost();
}

void AOblivaxAICharacter::EndVentCoverTracking()
{
	if (VentCoverComponent->IsTargetLostBound())
	{
		VentCoverComponent->UnbindTargetLost();
	}
}

void AOblivaxAICharacter::OnVentCoverTargetLost(AActor* Actor)
{
	VentCoverComponent->HandleTargetLost(Actor);
}

/*
 * Builds an interactive box that answers queries only, and sets its channel responses per instance
 * once its components are ready. If it is to be used up, its own success event switches the
 * interaction off.
 */
#include "Dev/DevInteractiveProp.h"

#include "Components/BoxComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "Interaction/PivotComponent.h"

ADevInteractiveProp::ADevInteractiveProp(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	SetRootComponent(Box);
	// Half-sizes: the box is 40 units along each side.
	Box->SetBoxExtent(FVector(20.0));
	Box->SetCollisionObjectType(ECC_WorldDynamic);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Box->SetGenerateOverlapEvents(true);
	Pivot = CreateDefaultSubobject<UPivotComponent>(TEXT("Pivot"));
	Pivot->SetupAttachment(Box);
	Interactive = CreateDefaultSubobject<UInteractiveComponent>(TEXT("Interactive"));
	Interactive->bAutoActivate = true;
}

void ADevInteractiveProp::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Ignoring everything must come first, as it would wipe the single responses set below. This
	// is done here and not in the constructor because bBlocksAim and bUsedUp hold the placed
	// actor's values only by now.
	Box->SetCollisionResponseToAllChannels(ECR_Ignore);
	Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_Overlap);
	Box->SetCollisionResponseToChannel(ECC_GameTraceChannel1, ECR_Overlap);
	Box->SetCollisionResponseToChannel(ECC_GameTraceChannel2, bBlocksAim ? ECR_Block : ECR_Ignore);
	Interactive->SetMessagePivot(Pivot);
	if (bUsedUp)
	{
		Interactive->OnInteractFPPSuccess.AddUniqueDynamic(this, &ADevInteractiveProp::OnUsed);
	}
}

void ADevInteractiveProp::OnUsed(AFPPCharacter* /*Character*/)
{
	Interactive->Deactivate();
}

/*
 * Builds the actors and recorders that the interaction tests act on. The prop's box answers the
 * collision channels that detection and aiming query, and the wall blocks them. The listener turns
 * a component's events into counts, and the quick info keeps message texts in one list shared by
 * all instances. A test reads those counts and texts after acting on the prop.
 */
#include "InteractionTestTypes.h"

#include "Player/GameNativeTags.h"

AInteractionTestProp::AInteractionTestProp(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	SetRootComponent(Box);
	// Extents are half sizes, so the box is a cube of 20 units.
	Box->SetBoxExtent(FVector(10.0));
	Box->SetCollisionObjectType(ECC_WorldDynamic);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Box->SetGenerateOverlapEvents(true);
	Pivot = CreateDefaultSubobject<UPivotComponent>(TEXT("Pivot"));
	Pivot->SetupAttachment(Box);
	Interactive = CreateDefaultSubobject<UInteractiveComponent>(TEXT("Interactive"));
	Interactive->bAutoActivate = true;
	SetResponses(ECR_Overlap, ECR_Ignore);
}

void AInteractionTestProp::SetResponses(ECollisionResponse Detection, ECollisionResponse Aim, ECollisionResponse Visibility)
{
	// The blanket response comes first because it overwrites every channel. Placed last, it would
	// undo the settings below.
	Box->SetCollisionResponseToAllChannels(ECR_Ignore);
	Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_Overlap);
	Box->SetCollisionResponseToChannel(ECC_GameTraceChannel1, Detection);
	Box->SetCollisionResponseToChannel(ECC_GameTraceChannel2, Aim);
	Box->SetCollisionResponseToChannel(ECC_Visibility, Visibility);
}

AInteractionTestWall::AInteractionTestWall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	SetRootComponent(Box);
	// 10 units thick along X and 400 wide and high, so it covers the line of sight of a player
	// looking along X.
	Box->SetBoxExtent(FVector(5.0, 200.0, 200.0));
	Box->SetCollisionObjectType(ECC_WorldStatic);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Box->SetCollisionResponseToAllChannels(ECR_Block);
}

void UInteractionTestListener::Listen(UInteractiveComponent* Interactive)
{
	Interactive->OnInteractFPPSuccess.AddDynamic(this, &UInteractionTestListener::OnSuccess);
	Interactive->OnInteractFPPFailure.AddDynamic(this, &UInteractionTestListener::OnFailure);
	Interactive->OnTryInteractAI.AddDynamic(this, &UInteractionTestListener::OnAI);
	Interactive->OnStartInteractionAttempt.AddDynamic(this, &UInteractionTestListener::OnAttempt);
	Interactive->OnBreakInteractionAttempt.AddDynamic(this, &UInteractionTestListener::OnBreak);
	Interactive->OnStartInteraction.AddDynamic(this, &UInteractionTestListener::OnStart);
	Interactive->OnEndInteraction.AddDynamic(this, &UInteractionTestListener::OnEnd);
}

void UInteractionTestQuickInfo::ShowMessage_Implementation(FName /*Message*/, const FText& LocalizedMessage, UWidget* /*Parent*/, bool /*bAutomaticallyHide*/)
{
	Shown().Add(LocalizedMessage.ToString());
}

TArray<FString>& UInteractionTestQuickInfo::Shown()
{
	// Function-local and therefore alive for the whole process. Messages pile up across tests
	// unless the list is reset.
	static TArray<FString> Messages;
	return Messages;
}

UInteractionTestPerkEffect::UInteractionTestPerkEffect()
{
	InheritableOwnedTagsContainer.Added.AddTag(TAG_Ability_Passive_ReloadWhilePunch);
	// Rebuilds the combined tags from the added ones. Null means there is no parent effect to
	// inherit from.
	InheritableOwnedTagsContainer.UpdateInheritedTagProperties(nullptr);
}

AInteractionTestAI::AInteractionTestAI(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PawnInteraction = CreateDefaultSubobject<UPawnInteractionComponent>(TEXT("PawnInteraction"));
}

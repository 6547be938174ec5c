/*
 * Connects a clue's components with its blueprint events and answers questions about its icon
 * range and scan time. The interactive component drives the ending: its success delegate enters
 * OnInteractFPPSuccess, which broadcasts to the listeners. CompleteInvestigation prepares the clue
 * and forces that same interaction instead of broadcasting itself. The appearance events do
 * nothing here until a blueprint overrides them.
 */
#include "LevelFlow/Investigation/InvestigationHelper.h"

#include "Components/BillboardComponent.h"
#include "Components/BoxComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "GameFramework/PlayerController.h"
#include "HUD/UIFunctionLibrary.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/Investigation/CSIComponent.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/FPPCharacter.h"

AInvestigationHelper::AInvestigationHelper(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Its blueprint may tick while the scene runs; the scene switches the tick on and off.
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bStartWithTickEnabled = false;
}

// Components exist by now, including those added in the blueprint, so the searches can find them.
// A pointer stays null when its component is absent; the methods below check for that.
void AInvestigationHelper::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	InteractiveComponent = FindComponentByClass<UInteractiveComponent>();
	if (InteractiveComponent)
	{
		// AddUnique keeps a repeated binding from reporting one success twice.
		InteractiveComponent->OnInteractFPPSuccess.AddUniqueDynamic(this, &AInvestigationHelper::OnInteractFPPSuccess);
	}
	CSIComponent = FindComponentByClass<UCSIComponent>();
	BillboardComponent = FindComponentByClass<UBillboardComponent>();
}

void AInvestigationHelper::OnInteractFPPSuccess(AFPPCharacter* /*FPPCharacter*/)
{
	// Listeners run inside this call, so the SetActive(false) after it has the last word over any
	// active state they set.
	OnInvestigationFinished.Broadcast(this);
	SetActive(false);
	if (!InvestigationFinishedText.IsEmpty() || InvestigationFinishedTextureImage)
	{
		UUIFunctionLibrary::ShowQuickInfoMessageAndTextureOnScreen(this, InvestigationFinishedWidget, NAME_None, InvestigationFinishedTextureImage,
			InvestigationFinishedText, true);
	}
}

bool AInvestigationHelper::ShowIconBasedOnDistanceToCrosshair(float DistanceMultiplier)
{
	if (!bShowIconDependingOnDistanceToCrosshair)
	{
		return true;
	}
	if (!BillboardComponent)
	{
		return false;
	}
	// Stays 0 without a player controller, which passes against any positive threshold.
	float SquaredDistance = 0.0f;
	if (const APlayerController* Controller = UGameplayStatics::GetPlayerController(this, 0))
	{
		FVector2D Screen = FVector2D::ZeroVector;
		// A failed projection leaves Screen at the corner (0, 0): in a 1920x1080 viewport that is
		// 960² + 540² = 1,213,200 from the centre, far beyond the default threshold.
		UGameplayStatics::ProjectWorldToScreen(Controller, BillboardComponent->GetComponentLocation(), Screen, false);
		int32 Width = 0;
		int32 Height = 0;
		Controller->GetViewportSize(Width, Height);
		// Whole pixels: an odd size halves down.
		const FVector2D Centre(double(Width / 2), double(Height / 2));
		SquaredDistance = float(FVector2D::DistSquared(Screen, Centre));
		if (const UAttributeSetBase* Attributes = UGlobalFunctionLibrary::GetAttributeSetBase(Controller->GetPawn()); Attributes && SquaredDistance > 0.0f)
		{
			// The modifier acts on the squared distance, so 0.25 doubles the radius in pixels.
			SquaredDistance *= Attributes->GetSkillBonusCSIRangeMod();
		}
	}
	// The threshold is in squared pixels: the default 200 with multiplier 1 is a radius of about
	// 14. An offset of 10 and 9 gives 181 and passes; 10 and 10 gives 200 and fails.
	return SquaredDistance < DistanceMultiplier * MinDistToCrosshairToShowicon;
}

UInteractiveComponent* AInvestigationHelper::GetInteractiveComponent() const
{
	return FindComponentByClass<UInteractiveComponent>();
}

float AInvestigationHelper::GetInvestigationTime() const
{
	// Reads the cached pointer, so the result is also 0 before PostInitializeComponents.
	const UInteractiveComponent* Interactive = InteractiveComponent.Get();
	if (!Interactive)
	{
		return 0.0f;
	}
	if (Interactive->bOverrideInteractionTime)
	{
		return Interactive->TimeToStartInteraction;
	}
	const AFPPCharacter* Character = UGlobalFunctionLibrary::GetFPPCharacter(this);
	const UFPPPawnInteractionComponent* PawnInteraction = Character ? Character->PawnInteractionComponent.Get() : nullptr;
	return PawnInteraction ? PawnInteraction->GetInteractionTime(Interactive) : 0.0f;
}

// Mode and active state are set before the interaction is forced, so it starts on a prepared clue.
// Without an interactive component nothing changes and no finish is reported.
void AInvestigationHelper::CompleteInvestigation(AFPPCharacter* FPPCharacter)
{
	if (!InteractiveComponent)
	{
		return;
	}
	ChangeInteraction(EInteractionMethod::IM_LookAt, true);
	SetActive(true);
	InteractiveComponent->ForceBeginInteraction(FPPCharacter);
}

void AInvestigationHelper::SetBoxCollisionResponse(ECollisionChannel Channel, ECollisionResponse Response)
{
	if (UBoxComponent* Box = FindComponentByClass<UBoxComponent>())
	{
		Box->SetCollisionResponseToChannel(Channel, Response);
	}
}

// The blueprint's side; nothing natively.
void AInvestigationHelper::SetActive_Implementation(bool /*bActive*/) {}
void AInvestigationHelper::SetAlwaysShowOutline_Implementation(bool /*bAlwaysShowOutline*/) {}
void AInvestigationHelper::ChangeIcon_Implementation(UTexture2D* /*NewIcon*/, bool /*bForceVisible*/) {}
void AInvestigationHelper::ChangeIconWidgetVisibility_Implementation(ESlateVisibility /*Visibility*/) {}
void AInvestigationHelper::ChangeInteraction_Implementation(EInteractionMethod /*InteractionMethod*/, bool /*bInteractive*/) {}
void AInvestigationHelper::ShowIconWithOpacity_Implementation() {}
void AInvestigationHelper::EmptyHighlightedActors_Implementation() {}

TArray<AActor*> AInvestigationHelper::GetHighlightedActors_Implementation()
{
	return {};
}

/*
 * Constructors and small bodies for the actors that the player tests spawn. The game mode names
 * the classes a world is made of, so the pawn given to the player controller is the test player
 * with two extra components. The bare player goes the other way and refuses its optional
 * components before the base constructor can create them. The probe counts and stores vent
 * notifications, and the other actors add a weapon class, a scope or a blocking box.
 */
#include "PlayerCharacterTestTypes.h"

#include "Components/SceneComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Player/Abilities/SlomoModeComponent.h"
#include "Weapons/Firearms/ScopeComponent.h"

APlayerCharacterTestGameMode::APlayerCharacterTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = APlayerCharacterTestPlayer::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	FPPHUDClass = UFPPHudWidget::StaticClass();
}

APlayerCharacterTestPlayer::APlayerCharacterTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Neither result is stored here, so the components have to be found on the actor by class
	// afterwards.
	CreateDefaultSubobject<UFPPThrowerComponent>(TEXT("FPPThrowerComponent"));
	CreateDefaultSubobject<USlomoModeComponent>(TEXT("SlomoModeComponent"));
}

const TArray<FName>& ABarePlayerCharacter::OptionalComponentNames()
{
	static const TArray<FName> Names = {TEXT("FallingDamageComponent"), TEXT("ThrowMechanicReceiverComponent"),
		TEXT("InvestigationPointOverlapClient"), TEXT("FlashlightSpringArmComponent"), TEXT("FlashlightComponent"),
		TEXT("NightVisionSpotLightComponent"), TEXT("VROriginComponent"), TEXT("VRHandsManagerComponent"), TEXT("PawnInteractionComponent"),
		TEXT("InteractionShapeSmaller"), TEXT("ObjectHighlightShape"), TEXT("DialogueInteractiveComponent"), TEXT("AbilitySystemComponent"),
		TEXT("PlayerTargetingModeComponent"), TEXT("PlayerNightVisionModeComponent"), TEXT("ItemDropLocation"), TEXT("CoverComponent"),
		TEXT("PhysicsHandle"), TEXT("GrabLocation"), TEXT("PlayerSkinComponent")};
	return Names;
}

namespace PlayerCharacterTestTypesPrivate
{
const FObjectInitializer& WithoutOptionalComponents(const FObjectInitializer& ObjectInitializer)
{
	for (const FName& Name : ABarePlayerCharacter::OptionalComponentNames())
	{
		// The refusal has to reach the initializer before the base constructor asks for the
		// subobject. That is why this loop runs inside the argument to Super and not in the
		// constructor's body, which would be too late.
		ObjectInitializer.DoNotCreateDefaultSubobject(Name);
	}
	return ObjectInitializer;
}
}

ABarePlayerCharacter::ABarePlayerCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(PlayerCharacterTestTypesPrivate::WithoutOptionalComponents(ObjectInitializer))
{
}

APlayerCharacterTestBombItem::APlayerCharacterTestBombItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AssociatedWeaponClass = APlayerCharacterTestBombWeapon::StaticClass();
}

AVentReceiverProbe::AVentReceiverProbe(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// An actor without a root component has no transform of its own, so the spawn location would
	// be lost and distances to the probe would be meaningless.
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
}

void AVentReceiverProbe::OnVentNotification(const FVector& Location, const FVector& Direction, float VentWaitTime)
{
	++Chosen;
	LastLocation = Location;
	LastDirection = Direction;
	LastWaitTime = VentWaitTime;
}

APlayerCharacterTestScopedWeapon::APlayerCharacterTestScopedWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Scope = CreateDefaultSubobject<UScopeComponent>(TEXT("Scope"));
}

APlayerCharacterTestWall::APlayerCharacterTestWall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	SetRootComponent(Box);
}

#include "BindingsTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "GameplayTagContainer.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Interaction/FlashlightComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Player/FPPMovementComponent.h"

void NoteBindingCall(const UActorComponent* Component, const FString& What)
{
	// A null component, or one whose owner is not the test character, leaves no note and raises no
	// error.
	if (ABindingsTestCharacter* Character = Component ? Cast<ABindingsTestCharacter>(Component->GetOwner()) : nullptr)
	{
		Character->Log.Add(What);
	}
}

// Each override is matched by subobject name and must be set before the base constructor creates
// that subobject, hence the chain inside the Super call.
ABindingsTestCharacter::ABindingsTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UBindingsTestWeaponComponent>(TEXT("WeaponComponent"))
				.SetDefaultSubobjectClass<UBindingsTestInteractionComponent>(TEXT("PawnInteractionComponent"))
				.SetDefaultSubobjectClass<UBindingsTestHealthComponent>(TEXT("HealthComponent")))
{
	if (UFPPMovementComponent* Movement = GetFPPMovementComponent())
	{
		Movement->bCanEverJump = true;
		Movement->NavAgentProps.bCanCrouch = true;
		Movement->NavAgentProps.bCanJump = true;
	}
	// As the player blueprint adds it.
	CreateDefaultSubobject<UFPPThrowerComponent>(TEXT("FPPThrowerComponent"));
	if (FlashlightComponent)
	{
		FlashlightComponent->FlashlightActorClass = ABindingsTestFlashlight::StaticClass();
	}
}

ABindingsTestFlashlight::ABindingsTestFlashlight(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// A plain actor has no root component, and without one it has no transform to place or attach.
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
}

ABindingsTestGameMode::ABindingsTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = ABindingsTestCharacter::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	HudWidgetClass = UHUDWidget::StaticClass();
	FPPHUDClass = UFPPHudWidget::StaticClass();
}

ABindingsTestFloor::ABindingsTestFloor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	SetRootComponent(Box);
}

UBindingsTestTakedownAbility::UBindingsTestTakedownAbility()
{
	// The tag must already be registered, because RequestGameplayTag raises an ensure for an
	// unknown name.
	AbilityTags.AddTag(FGameplayTag::RequestGameplayTag(FName(TEXT("Ability.Takedown.Ability"))));
}

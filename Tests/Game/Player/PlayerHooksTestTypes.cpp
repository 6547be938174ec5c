/*
 * Wires up, in constructors, what the player hook tests need in place before begin play. The game
 * mode joins the game's own state, controller and HUD to a plain engine pawn, so the tests spawn
 * the pawns and actors they examine themselves. Default subobjects are created in dependency
 * order: a root before what attaches to it, the panel before the component that points at it. The
 * game-movement pawn inherits camera and control unchanged and swaps one component class.
 */
#include "PlayerHooksTestTypes.h"

#include "Camera/CameraComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/WidgetComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/DefaultPawn.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/PlayerControlComponent.h"
#include "Player/VR/VRInteractionWidgetComponent.h"

APlayerHooksGameMode::APlayerHooksGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = ADefaultPawn::StaticClass();
	HUDClass = AMyHUD::StaticClass();
}

APlayerHooksDrivenPawn::APlayerHooksDrivenPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// No AI controller takes this pawn when it enters the world; keys reach it through the input
	// component that the tests bind to Control.
	AutoPossessAI = EAutoPossessAI::Disabled;
	// The camera sits behind and above the pawn, on its mesh.
	Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("CameraComponent"));
	Camera->SetupAttachment(GetMesh());
	Camera->SetRelativeLocation(FVector(-300.0, 0.0, 150.0));
	Control = CreateDefaultSubobject<UPlayerControlComponent>(TEXT("Control"));
}

// The class override must be on the initializer before ACharacter's constructor runs, because that
// constructor creates the movement subobject under this name.
APlayerHooksGameMovementPawn::APlayerHooksGameMovementPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UBaseMovementComponent>(ACharacter::CharacterMovementComponentName))
{
}

APlayerHooksDetectiveActor::APlayerHooksDetectiveActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
	EnemyInfoWidget = CreateDefaultSubobject<UWidgetComponent>(TEXT("EnemyInfoWidget"));
	EnemyInfoWidget->SetupAttachment(GetRootComponent());
	DetectiveMode = CreateDefaultSubobject<UDetectiveModeComponent>(TEXT("DetectiveMode"));
	DetectiveMode->WidgetComponentEnemyInfo = EnemyInfoWidget;
	AbilitySystem = CreateDefaultSubobject<UMyAbilitySystemComponent>(TEXT("AbilitySystem"));
	VRInteraction = CreateDefaultSubobject<UVRInteractionWidgetComponent>(TEXT("VRInteraction"));
}

APlayerHooksSpeaker::APlayerHooksSpeaker(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
	Dialogue = CreateDefaultSubobject<UPlayerHooksDialogueComponent>(TEXT("Dialogue"));
}

/*
 * Provides the pawns, controllers, props and listeners that the perception tests place in their
 * worlds. The constructors put actors together from the game's components, in some cases by
 * swapping the class of a component that the base creates, and the PostInitializeComponents
 * overrides adjust the senses after the base has run. The listeners turn delegate calls into
 * counters or into entries kept in call order, so a test can compare a whole sequence at once.
 */
#include "TargetsTestTypes.h"

#include "AI/Covers/AICoverControlComponent.h"
#include "AI/Covers/CoverComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SceneComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AISenseConfig_Sight.h"
#include "QuietAISenses.h"

#include "AI/Perception/AIMultiSensesControlComponent.h"
#include "AI/RatAlertComponent.h"
#include "AI/SkarnAerialAlertComponent.h"
#include "AI/SpiderAlertComponent.h"
#include "AI/Perception/AISense_Close.h"
#include "AI/Perception/AIThreatComponent.h"
#include "AI/Perception/AIThreatControlComponent.h"
#include "Player/FPPCharacter.h"
#include "AI/Perception/MyAISense_Hearing.h"
#include "AI/Perception/MySensingComponent.h"
#include "Engine/World.h"
#include "Components/CapsuleComponent.h"
#include "LevelFlow/GameplayComponent.h"

// The fixture depends on these choices: it looks up an AMyGameState and fails its setup if the
// game mode has not given the player a pawn.
ATargetsTestGameMode::ATargetsTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = AFPPCharacter::StaticClass();
}

ATargetsTestController::ATargetsTestController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CoverControl = CreateDefaultSubobject<UAICoverControlComponent>(TEXT("AICoverControlComponent"));
}

void ATargetsTestController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Comes after the base call, when the controller's components are initialized.
	QuietAISenses(*this);
}

ATargetsTestSightController::ATargetsTestSightController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Sight = CreateDefaultSubobject<UAISenseConfig_Sight>(TEXT("SightSenseConfig"));
	// All three affiliations are on, so the sense itself filters nobody out by attitude.
	Sight->DetectionByAffiliation.bDetectEnemies = true;
	Sight->DetectionByAffiliation.bDetectNeutrals = true;
	Sight->DetectionByAffiliation.bDetectFriendlies = true;
	GetAIPerceptionComponent()->ConfigureSense(*Sight);
}

void ATargetsTestSightController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Applied again after the base initialization, so this config is the one in force.
	// ConfigureSense replaces an entry of the same config class, so the repeat adds no second
	// sight sense.
	GetAIPerceptionComponent()->ConfigureSense(*Sight);
}

ATargetsTestCharacter::ATargetsTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Health = CreateDefaultSubobject<UAiHealthComponent>(TEXT("HealthComponent"));
	LookAt = CreateDefaultSubobject<ULookAtComponent>(TEXT("LookAtComponent"));
	LookAt->bAllowActorRotation = true;
	Cover = CreateDefaultSubobject<UCoverComponent>(TEXT("CoverComponent"));
	// Character movement refuses to crouch without this flag, which the engine leaves off by
	// default.
	GetCharacterMovement()->NavAgentProps.bCanCrouch = true;
	AIControllerClass = ATargetsTestController::StaticClass();
	// Spawning must not bring a controller along: the fixture tunes the pawn first and then
	// possesses it itself, or leaves it without one.
	AutoPossessAI = EAutoPossessAI::Disabled;
}

ATargetsTestCover::ATargetsTestCover(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	SetRootComponent(Root);
	Cone.ConeRootPointOffset = FVector::ZeroVector;
	Cone.ShootingConeAngle = 45.f;
	Cone.Direction = ECommonDirection::FRONT;
	// The array takes the address of Cone, not a copy, so later changes to Cone show through
	// ShootCones as well.
	ShootCones.Add(&Cone);
}

// Blocks every channel for both queries and physics, so it stops traces as well as movement. The
// fixture resizes Box to make its floor from the same class.
ATargetsTestWall::ATargetsTestWall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	SetRootComponent(Box);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Box->SetCollisionResponseToAllChannels(ECR_Block);
}

// The text handlers leave out the controlled pawn, so an entry does not tell which AI raised it.
void UTargetsTestListener::OnSpotted(APawn* SpottedTarget, APawn* /*ControlledPawn*/)
{
	Events.Add(TEXT("spotted ") + NameOf(SpottedTarget));
}

// Both ends go into one entry: a switch from A to B reads "changed A -> B".
void UTargetsTestListener::OnChanged(APawn* PreviousTarget, APawn* CurrentTarget, APawn* /*ControlledPawn*/)
{
	Events.Add(TEXT("changed ") + NameOf(PreviousTarget) + TEXT(" -> ") + NameOf(CurrentTarget));
}

void UTargetsTestListener::OnLost(APawn* /*ControlledPawn*/)
{
	Events.Add(TEXT("lost"));
}

void UTargetsTestListener::OnSeen(APawn* SeenTarget, APawn* /*ControlledPawn*/, bool /*bTargetSeeUs*/)
{
	Events.Add(TEXT("seen ") + NameOf(SeenTarget));
}

void UTargetsTestListener::OnUnseen(APawn* UnSeenTarget, APawn* /*ControlledPawn*/)
{
	Events.Add(TEXT("unseen ") + NameOf(UnSeenTarget));
}

void UTargetsTestListener::OnAggressorAdded(APawn* Aggressor)
{
	Events.Add(TEXT("aggressor+ ") + NameOf(Aggressor));
}

void UTargetsTestListener::OnAggressorRemoved(APawn* Aggressor)
{
	Events.Add(TEXT("aggressor- ") + NameOf(Aggressor));
}

void UTargetsTestListener::OnDetected(AActor* /*Detector*/)
{
	++Detections;
}

void UTargetsTestListener::OnPlayerHeard(APawn* /*HeardPawn*/)
{
	++Heard;
}

void UTargetsTestListener::OnPerceived(AActor* /*Actor*/, FAIStimulus Stimulus)
{
	// Stimuli of other senses are skipped, so the two counters speak for the close sense alone.
	if (Stimulus.Type == UAISense::GetSenseID<UAISense_Close>())
	{
		// The conditional picks the counter itself, not its value, so the increment lands in the
		// chosen field. This needs both fields to have the same type.
		++(Stimulus.WasSuccessfullySensed() ? CloseSuccesses : CloseFailures);
	}
}

void UTargetsTestListener::OnBlinded()
{
	++Blinded;
}

void UTargetsTestListener::OnVisualAlertLevelChange(EAttentionAlertLevel NewLevel)
{
	VisualLevels.Add(NewLevel);
}

ASensesTestController::ASensesTestController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ThreatControl = CreateDefaultSubobject<UAIThreatControlComponent>(TEXT("AIThreatControlComponent"));
}

// Marks the five sense configs as enabled from the start. Each is used without a null check, so
// the senses component must have all of them.
void ASensesTestController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	UAISensesControlComponent* Senses = AISensesControlComponent;
	UAISenseConfig* const Configs[] = {Senses->SightSenseConfig, Senses->HearingSenseConfig, Senses->TeamSenseConfig, Senses->TouchSenseConfig, Senses->CloseSenseConfig};
	for (UAISenseConfig* Config : Configs)
	{
		Config->SetStartsEnabled(true);
	}
}

// The base constructor creates the component, so its class has to be swapped in the initializer
// passed to the base; the constructor body would be too late. The name must match the base's
// exactly, and the new class must derive from the one the base asks for.
AMultiSensesTestController::AMultiSensesTestController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UAIMultiSensesControlComponent>(TEXT("AISensesControlComponent")))
{
}

AThreatTestActor::AThreatTestActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	Threat = CreateDefaultSubobject<UAIThreatComponent>(TEXT("AIThreatComponent"));
	Shape = CreateDefaultSubobject<UBoxComponent>(TEXT("Shape"));
	Shape->SetupAttachment(RootComponent);
	// The box gives the actor a shape with a size, yet traces and overlaps ignore it.
	Shape->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

// This and the next two controllers use the same swap to get a different alert component under one
// name.
ASpiderTestController::ASpiderTestController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<USpiderAlertComponent>(TEXT("AIAlertComponent")))
{
}

ARatTestController::ARatTestController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<URatAlertComponent>(TEXT("AIAlertComponent")))
{
}

AAerialTestController::AAerialTestController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<USkarnAerialAlertComponent>(TEXT("AIAlertComponent")))
{
}

ASensingTestSensor::ASensingTestSensor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	SetRootComponent(Root);
	Sensing = CreateDefaultSubobject<UMySensingComponent>(TEXT("Sensing"));
	Sensing->SensingInterval = 0.1f;
}

// Bind a component once; its events are then appended to Events in the order they are raised.
void USensingTestListener::Listen(UMySensingComponent* Sensing)
{
	Sensing->OnSeePawn.AddDynamic(this, &USensingTestListener::OnSee);
	Sensing->OnLostEyeContact.AddDynamic(this, &USensingTestListener::OnLost);
	Sensing->OnPawnClose.AddDynamic(this, &USensingTestListener::OnClose);
	Sensing->OnPawnNotClose.AddDynamic(this, &USensingTestListener::OnNotClose);
	Sensing->OnHearNoise.AddDynamic(this, &USensingTestListener::OnHear);
}

void USensingTestListener::OnClose(APawn* Pawn, bool bAuto)
{
	// With bAuto set the entry reads "close auto " plus the name, otherwise "close " plus the
	// name. The FString wrapper is needed because two plain literals cannot be added.
	Events.Add(FString(TEXT("close ")) + (bAuto ? TEXT("auto ") : TEXT("")) + UTargetsTestListener::NameOf(Pawn));
	// When Forgetting is set, bForgetOnLost decides whether this handler or OnLost resets the
	// known pawns. The reset happens inside the delegate call, so the code that raised the event
	// resumes with the list already reset. The entry is added first and stays either way.
	if (Forgetting && !bForgetOnLost)
	{
		Forgetting->ResetKnownPawns();
	}
}

void USensingTestListener::OnLost(APawn* Pawn)
{
	Events.Add(TEXT("lost ") + UTargetsTestListener::NameOf(Pawn));
	if (Forgetting && bForgetOnLost)
	{
		Forgetting->ResetKnownPawns();
	}
}

void USensingTestListener::OnHear(APawn* Instigator, const FVector& Location, float Volume)
{
	// Location is cut down to X without decimals: X 120.4 at volume 0.5 gives "hear Name 120
	// 0.50".
	Events.Add(FString::Printf(TEXT("hear %s %.0f %.2f"), *UTargetsTestListener::NameOf(Instigator), Location.X, Volume));
}

void USensingTestListener::OnPerceived(AActor* /*Actor*/, FAIStimulus Stimulus)
{
	if (Stimulus.Type == UAISense::GetSenseID<UMyAISense_Hearing>())
	{
		Heard.Add(Stimulus);
		const UWorld* World = GetWorld();
		// Heard and HeardAt grow together, so the same index gives a stimulus and its time.
		// Without a world 0.0 is stored, which keeps them the same length.
		HeardAt.Add(World ? World->GetTimeSeconds() : 0.0);
	}
}

ASensingTestPawn::ASensingTestPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Capsule = CreateDefaultSubobject<UCapsuleComponent>(TEXT("Capsule"));
	// Radius and half height: the capsule is 60 wide and 180 tall, so a pawn centred at Z 90
	// stands on a floor at Z 0.
	Capsule->InitCapsuleSize(30.f, 90.f);
	Capsule->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Capsule->SetCollisionResponseToAllChannels(ECR_Block);
	SetRootComponent(Capsule);
	Gameplay = CreateDefaultSubobject<UGameplayComponent>(TEXT("GameplayComponent"));
}

// The perception system asks a config for its sense class here, so this config stands for
// UMyAISense_Hearing, the sense that USensingTestListener::OnPerceived filters for.
TSubclassOf<UAISense> UForeignHearingTestConfig::GetSenseImplementation() const
{
	return UMyAISense_Hearing::StaticClass();
}

/*
 * Builds the actors, controllers and event listener that the machine tests spawn, with settings
 * made in code. Constructors add the missing components and pick a test controller, and auto
 * possession then pairs pawn and controller on spawn. In PostInitializeComponents the order
 * matters: turrets and the tank get their mesh and animation class before the parent runs, while
 * controllers quiet their senses and the tracked body hands over its pivots after it. The listener
 * turns each event into a line of text, so a test can compare both the events and their order.
 */
#include "MachinesTestTypes.h"

#include "Animation/AnimInstance.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/AI/LookAtWithGunnerComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/Health/M62HealthComponent.h"
#include "Characters/Components/StompComponent.h"
#include "Enemies/Machines/TankAnimInstance.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Interaction/BreachableComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "Player/FPPCharacter.h"
#include "QuietAISenses.h"
#include "TestAnimationAssets.h"

AMachinesTestGameMode::AMachinesTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = AFPPCharacter::StaticClass();
}

AMachinesTestRifle::AMachinesTestRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// No spread, so shots don't scatter at random and a test can predict where they go.
	AIWeaponConfig.bUseSpread = false;
	AIWeaponConfig.WeaponRange = 3000.f;
	// The range is held both in the AI settings and on the weapon itself; change the two together.
	WeaponRange = 3000.f;
	CurrentAmmoInClip = 20;
}

AMachinesTestTurretController::AMachinesTestTurretController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AMachinesTestTurretController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Runs after the parent, when the controller's components are initialised. The other
	// controllers below keep the same order.
	QuietAISenses(*this);
}

AMachinesTestGunnerController::AMachinesTestGunnerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AMachinesTestGunnerController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	QuietAISenses(*this);
}

namespace MachinesTestTypesPrivate
{
// Adds a look-at component and the shared turret settings. Call it only from a constructor, since
// default subobjects can't be created later, and once per actor, because the subobject name is
// fixed. THead picks the kind of look-at component; T is deduced from the argument.
template<class THead = ULookAtComponent, class T>
void MakeHead(T& Turret)
{
	ULookAtComponent* LookAt = Turret.template CreateDefaultSubobject<THead>(TEXT("LookAtComponent"));
	// No eye socket is named, so the look-at doesn't depend on a socket in the test mesh.
	LookAt->EyesSocketName = NAME_None;
	Turret.HealthComponent->MaxHealth = 100.f;
	Turret.WeaponComponent->InitialWeaponClass = AMachinesTestRifle::StaticClass();
	// Covers spawned pawns as well as placed ones. The tests spawn a turret and ask for its
	// controller straight away, so without this they would get null.
	Turret.AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
}

// Gives a character a generated mesh and the plain engine animation instance, which adds no
// animation logic of its own. The mesh is set first, so the animation instance has a skeleton to
// work on.
void GiveBody(ACharacter& Character)
{
	Character.GetMesh()->SetSkeletalMesh(MakeTestOneBoneMesh());
	Character.GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
}
} // namespace MachinesTestTypesPrivate

AMachinesTestTurret::AMachinesTestTurret(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	MachinesTestTypesPrivate::MakeHead(*this);
	AIControllerClass = AMachinesTestTurretController::StaticClass();
}

void AMachinesTestTurret::PostInitializeComponents()
{
	// Before the parent call, so that anything it does with the mesh or animation instance already
	// finds them.
	MachinesTestTypesPrivate::GiveBody(*this);
	Super::PostInitializeComponents();
}

AMachinesTestFriendlyTurret::AMachinesTestFriendlyTurret(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Set in the constructor, so the team is known before the components initialise.
	AIComponent->AIParams.TeamType = EAITeamIdByType::FRIENDLY_AI;
}

AMachinesTestGunnerTurret::AMachinesTestGunnerTurret(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Same setup as the plain turret, except that the component made under the same name is the
	// gunner kind.
	MachinesTestTypesPrivate::MakeHead<ULookAtWithGunnerComponent>(*this);
	AIControllerClass = AMachinesTestGunnerController::StaticClass();
}

AMachinesTestGunner::AMachinesTestGunner(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
}

AMachinesTestDoor::AMachinesTestDoor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// A bare scene component is enough to give the door a place in the world; it has no shape and
	// no collision.
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	Interactive = CreateDefaultSubobject<UInteractiveComponent>(TEXT("Interactive"));
	Breachable = CreateDefaultSubobject<UBreachableComponent>(TEXT("Breachable"));
}

AMachinesTestTrackedBody::AMachinesTestTrackedBody(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	TrackPlacement = CreateDefaultSubobject<UTankTrackPlacementComponent>(TEXT("TrackPlacement"));
	// The pivots below hang from the mesh, so they drop with it: a body pivot at height 60 ends up
	// 30 below the actor's origin, and a track pivot at 30 ends up 60 below.
	GetMesh()->SetRelativeLocation(FVector(0.0, 0.0, -90.0));
	// The order of the first four rows is part of the contract, as PostInitializeComponents picks
	// them by index. Each name becomes a subobject name and must be unique within the actor.
	const struct
	{
		const TCHAR* Name;
		FVector Where;
		bool bTrack;
	} Pivots[] = {
		{TEXT("Front"), FVector(200.0, 0.0, 60.0), false},
		{TEXT("Back"), FVector(-200.0, 0.0, 60.0), false},
		{TEXT("Right"), FVector(0.0, 150.0, 60.0), false},
		{TEXT("Left"), FVector(0.0, -150.0, 60.0), false},
		{TEXT("FrontLeft"), FVector(180.0, -150.0, 30.0), true},
		{TEXT("FrontRight"), FVector(180.0, 150.0, 30.0), true},
		{TEXT("BackLeft"), FVector(-180.0, -150.0, 30.0), true},
		{TEXT("BackRight"), FVector(-180.0, 150.0, 30.0), true},
	};
	// Rows are appended to one of two lists by their flag, so each list keeps the order of the
	// table.
	for (const auto& Each : Pivots)
	{
		USceneComponent* Pivot = CreateDefaultSubobject<USceneComponent>(Each.Name);
		Pivot->SetupAttachment(GetMesh());
		Pivot->SetRelativeLocation(Each.Where);
		(Each.bTrack ? TrackPivots : BodyPivots).Add(Pivot);
	}
}

void AMachinesTestTrackedBody::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Indices 0 to 3 are front, back, right and left, as in the table. Reordering those rows would
	// silently swap the pivots.
	TrackPlacement->SetBodyPivots(BodyPivots[0], BodyPivots[1], BodyPivots[2], BodyPivots[3]);
	for (USceneComponent* Track : TrackPivots)
	{
		TrackPlacement->AddTrackPivot(Track);
	}
}

AMachinesTestBlock::AMachinesTestBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	// As the root, the box decides what the actor blocks: it stops movement and traces on all
	// channels.
	SetRootComponent(Box);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Box->SetCollisionResponseToAllChannels(ECR_Block);
}

void UMachinesTestListener::OnBattle(bool bInBattle)
{
	Heard.Add(FString::Printf(TEXT("Battle(%s)"), bInBattle ? TEXT("true") : TEXT("false")));
}

// Accepts a null damage type and writes it as none, for example "Disable(none, true)". The
// temporary class name lives until the whole expression ends, so the pointer into it stays valid
// for the formatting.
void UMachinesTestListener::OnDisable(const UDamageType* DamageType, bool bDisabled)
{
	Heard.Add(FString::Printf(TEXT("Disable(%s, %s)"), DamageType ? *DamageType->GetClass()->GetName() : TEXT("none"), bDisabled ? TEXT("true") : TEXT("false")));
}

void UMachinesTestListener::OnTankOverloaded()
{
	// Worded differently from the plain "Overloaded" below, so one listener bound to both events
	// can tell them apart.
	Heard.Add(TEXT("TankOverloaded"));
}

void UMachinesTestListener::OnTankOverloadFinished()
{
	Heard.Add(TEXT("TankOverloadFinished"));
}

void UMachinesTestListener::OnBehaviorState(EGorranBehaviorState BehaviorState)
{
	// Logs the state as its number, so a state of value 2 reads "State(2)". Renumbering the enum
	// changes the text that tests compare.
	Heard.Add(FString::Printf(TEXT("State(%d)"), int32(BehaviorState)));
}

void UMachinesTestListener::OnOverloaded()
{
	Heard.Add(TEXT("Overloaded"));
}

void UMachinesTestListener::OnOverloadedFinished(bool bInterrupted)
{
	// Keeps the interrupted flag in the text, so an overload cut short differs from one that ran
	// its course.
	Heard.Add(FString::Printf(TEXT("OverloadedFinished(%s)"), bInterrupted ? TEXT("true") : TEXT("false")));
}

AMachinesTestTankController::AMachinesTestTankController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AMachinesTestTankController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	QuietAISenses(*this);
}

AMachinesTestTank::AMachinesTestTank(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AIControllerClass = AMachinesTestTankController::StaticClass();
	AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
	// The parent constructor has already created these six components, so they can be adjusted
	// here. Get turns the members into plain pointers for the loop.
	for (ULookAtComponent* LookAt : {BodyLookAtComponent.Get(), LGunLookAtComponent.Get(), RGunLookAtComponent.Get(), LLightLookAtComponent.Get(),
			 RLightLookAtComponent.Get(), HeadLookAtComponent.Get()})
	{
		LookAt->EyesSocketName = NAME_None;
	}
}

void AMachinesTestTank::PostInitializeComponents()
{
	GetMesh()->SetSkeletalMesh(MakeTestOneBoneMesh());
	// The tank needs its own animation class, so it sets up its body here instead of using
	// GiveBody. It keeps the same order: mesh, animation class, then the parent.
	GetMesh()->SetAnimInstanceClass(UTankAnimInstance::StaticClass());
	Super::PostInitializeComponents();
}

AMachinesTestAerialController::AMachinesTestAerialController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AMachinesTestAerialController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	QuietAISenses(*this);
}

AMachinesTestAerial::AMachinesTestAerial(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AIControllerClass = AMachinesTestAerialController::StaticClass();
	AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
}

AMachinesTestWalkerController::AMachinesTestWalkerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AMachinesTestWalkerController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	QuietAISenses(*this);
}

AMachinesTestWalker::AMachinesTestWalker(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Health = CreateDefaultSubobject<UM62HealthComponent>(TEXT("HealthComponent"));
	// Much more than the 100 of the turrets, so the walker survives damage that would destroy one
	// of them.
	Health->MaxHealth = 5000.f;
	Stomp = CreateDefaultSubobject<UStompComponent>(TEXT("StompComponent"));
	AIControllerClass = AMachinesTestWalkerController::StaticClass();
	AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
}

AMachinesTestMarker::AMachinesTestMarker(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Without a root component an actor has no transform. The tests rely on the spawn location and
	// yaw of the marker, which would otherwise be lost.
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

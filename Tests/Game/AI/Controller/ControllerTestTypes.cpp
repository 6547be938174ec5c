/*
 * Builds the suite's actors from default subobjects and implements the doubles that record or
 * steer the game's code. The controller's overrides note each call in Calls and then run the
 * game's own step. The point and the claimant work as a pair: a claim occupies the point and
 * starts the claimant's approach, and a leave releases the point and its area at once. The
 * strategy deals out its plan one target per call, and the listener keeps what reaches its
 * callbacks, with a snapshot of the watched patrol at each arrival.
 */
#include "ControllerTestTypes.h"

#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/Health/M62HealthComponent.h"
#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Interaction/Throwing/ThrowerComponent.h"

#include "QuietAISenses.h"

#include "AI/DroneSndMoveToComponent.h"
#include "Animation/AnimInstance.h"
#include "Components/SkeletalMeshComponent.h"
#include "TestAnimationAssets.h"
#include "AI/FightAreaUserComponent.h"
#include "Components/SplineComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Components/BoxComponent.h"
#include "HUD/PlayerDetectionComponent.h"

AControllerTestGameMode::AControllerTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AControllerTestController::AControllerTestController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// The class override is matched by subobject name, so the text must equal the name under which the
// base controller creates its secondary move-to. It has to be passed through Super, because the
// base constructor creates that component.
AControllerTestDroneController::AControllerTestDroneController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UDroneSndMoveToComponent>(TEXT("AISecondaryMoveToComponent")))
{
}

AControllerTestSpline::AControllerTestSpline(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Spline = CreateDefaultSubobject<USplineComponent>(TEXT("Spline"));
	SetRootComponent(Spline);
}

void AControllerTestController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// After Super, so the controller's components are initialised when the senses are handled.
	QuietAISenses(*this);
}

void AControllerTestController::AssignBlackboardValues(APawn* InPawn)
{
	// Noted before Super, here and in the other overrides: a recorded step that Super calls in
	// turn stands after its caller in Calls.
	Calls.Add(TEXT("AssignBlackboardValues"));
	Super::AssignBlackboardValues(InPawn);
}

void AControllerTestController::StartPawnComponents()
{
	Calls.Add(TEXT("StartPawnComponents"));
	Super::StartPawnComponents();
}

void AControllerTestController::StopPawnComponents()
{
	Calls.Add(TEXT("StopPawnComponents"));
	Super::StopPawnComponents();
}

void AControllerTestController::ActivateLookAround()
{
	Calls.Add(TEXT("ActivateLookAround"));
	Super::ActivateLookAround();
}

void AControllerTestController::RespondToAIStateChange(EAIState OldState, EAIState NewState)
{
	// The states are written as numbers: a change from value 1 to value 2 is noted as
	// "RespondToAIStateChange(1,2)".
	Calls.Add(FString::Printf(TEXT("RespondToAIStateChange(%d,%d)"), int32(OldState), int32(NewState)));
	Super::RespondToAIStateChange(OldState, NewState);
}

AControllerTestCharacter::AControllerTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UAIMovementComponent>(ACharacter::CharacterMovementComponentName))
{
	Health = CreateDefaultSubobject<UAiHealthComponent>(TEXT("HealthComponent"));
	LookAt = CreateDefaultSubobject<ULookAtComponent>(TEXT("LookAtComponent"));
	Weapons = CreateDefaultSubobject<UAIWeaponComponent>(TEXT("WeaponComponent"));
	// A second holder of the same class needs a subobject name of its own.
	SecondWeapons = CreateDefaultSubobject<UAIWeaponComponent>(TEXT("SecondWeaponComponent"));
	// Another pointer to the component the base class already has, not a second membership.
	FightAreas = FightAreaUserComponent;
	Detection = CreateDefaultSubobject<UPlayerDetectionComponent>(TEXT("PlayerDetectionComponent"));
	AIControllerClass = AControllerTestController::StaticClass();
	// A spawned pawn stays without a controller until a test possesses it, so the test can tune it
	// first.
	AutoPossessAI = EAutoPossessAI::Disabled;
}

AControllerTestPatrolCharacter::AControllerTestPatrolCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Claimant = CreateDefaultSubobject<UControllerTestClaimant>(TEXT("Claimant"));
}

void AControllerTestPatrolCharacter::PostInitializeComponents()
{
	// The mesh and its anim instance class are set before Super, so code that runs during
	// component initialisation finds them.
	GetMesh()->SetSkeletalMesh(MakeTestOneBoneMesh());
	GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
	Super::PostInitializeComponents();
}

AControllerTestBareCharacter::AControllerTestBareCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AIControllerClass = AControllerTestController::StaticClass();
	AutoPossessAI = EAutoPossessAI::Disabled;
}

AControllerTestBlock::AControllerTestBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	// With the box as root, the actor's location is the centre of the box, not its underside.
	SetRootComponent(Box);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Box->SetCollisionResponseToAllChannels(ECR_Block);
}

void UControllerTestListener::OnSecondaryMovementFinished(int32 RequestType, uint8 Result)
{
	Finished.Add(TPair<int32, uint8>(RequestType, Result));
}

bool UControllerTestClaimant::LeaveReferencePoint()
{
	// Counts attempts, so refused ones are included: two calls with bRefuseLeave set give 2, and
	// the point stays held.
	++Leaves;
	if (bRefuseLeave)
	{
		return false;
	}
	// Steps straight out, as a cover's leave would end: the point is free and its area left.
	AReferencePointOnMap* Held = GetReferencePoint();
	Super::LeaveReferencePoint();
	if (Held)
	{
		Held->OnReleased();
	}
	// Asked after the release, so the area is left only if the claimant still counts as inside it.
	// The result is true even when no point was held.
	if (IsInReferencePoint())
	{
		LeaveReferencePointArea();
	}
	return true;
}

void AControllerTestPoint::ClaimForPawn(APawn* Pawn)
{
	UManageAIRefPointComponent* Claimant = Pawn ? Pawn->FindComponentByClass<UManageAIRefPointComponent>() : nullptr;
	// A null pawn, a pawn without a claimant or an occupied point changes nothing, so a second
	// pawn can't take the point from the first.
	if (!Claimant || IsOccupiedByPawn())
	{
		return;
	}
	OnOccupied(Pawn);
	Claimant->SetApproachInProgress(true, this);
}

void UControllerTestStrategy::Execute_Implementation()
{
	// With a plan of two, the first two calls give entries 0 and 1 and move Next to 2; the third
	// finds no entry 2, raises the stop flag and clears the target. An empty plan stops on the
	// first call.
	if (!Plan.IsValidIndex(Next))
	{
		bStopUsingWaypoints = true;
		WaypointToExecute = FWaypointProperties();
		return;
	}
	WaypointToExecute = Plan[Next++];
}

void UControllerTestListener::OnWaypointReached(AAIWaypoint* Waypoint)
{
	Reached.Add(Waypoint);
	// The flags are read inside the callback because the patrol may change them afterwards. Each
	// arrival overwrites the snapshot, while Reached keeps the whole sequence; with nothing
	// watched, the old snapshot stays.
	if (const UWaypointSystem* System = Watched.Get())
	{
		bReadyAtReach = System->bReadyToLeave;
		bRotatingAtReach = System->bRotatingToWaypoint;
		const APawn* Pawn = System->Controller.IsValid() ? System->Controller->GetPawn() : nullptr;
		const ULookAtComponent* LookAt = Pawn ? Pawn->FindComponentByClass<ULookAtComponent>() : nullptr;
		// NotDefined also stands for a patrol without a pawn or a pawn without a look-at.
		SchemeAtReach = LookAt ? LookAt->LookAtControlScheme : EGameplaySystemControlScheme::NotDefined;
	}
}

AHooksTestWalker::AHooksTestWalker(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Health = CreateDefaultSubobject<UM62HealthComponent>(TEXT("HealthComponent"));
}

AHooksTestThrower::AHooksTestThrower(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Thrower = CreateDefaultSubobject<UThrowerComponent>(TEXT("ThrowerComponent"));
}

AHooksTestBike::AHooksTestBike(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	USkeletalMeshComponent* Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("BikeMesh"));
	Mesh->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	SetRootComponent(Mesh);
}

AHooksTestFriendController::AHooksTestFriendController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Set on the field during construction, so the state is there before the controller possesses
	// a pawn.
	AIStateComponent->AIState = EAIState::AWARE;
}

AHooksTestFriend::AHooksTestFriend(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ALS = CreateDefaultSubobject<UALSComponent>(TEXT("ALSComponent"));
	AIControllerClass = AHooksTestFriendController::StaticClass();
	// Unlike AControllerTestCharacter, this pawn gets its controller by itself on spawning, so a
	// test need not possess it.
	AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
}

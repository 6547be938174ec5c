/*
 * Gives an AI-driven pawn its aim, view, weapons and possession handling, mostly by passing
 * questions on to its components. After the components are initialised it picks one look-at
 * component, and view point, view rotation and target point are read from it, with fall-backs when
 * there is none. Possession by an AI controller fills the AI component's cached controller and
 * unpossession empties it, so the Blueprint lookup follows that cache. A grenade throw takes its
 * direction from a stored location, else from the controller's current target, else from the body,
 * and uses up the stored location on the way. Root-motion mode and movement stepping are changed
 * together so that they stay matched.
 */
#include "Characters/AICharacter.h"

#include "AI/AIGrenadeThrowControlComponent.h"
#include "AI/BaseAIController.h"
#include "AI/FightAreaUserComponent.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Animation/AnimInstance.h"
#include "Camera/CameraComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Characters/Components/Locomotion/SmoothMovementComponent.h"
#include "Characters/Components/MySkeletalMeshComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/CapsuleComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GenericTeamAgentInterface.h"
#include "LevelFlow/GameplayComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/PlayerControlComponent.h"
#include "Weapons/Projectiles/Grenade.h"

namespace AICharacterPrivate
{
// Degrees added to a throw aimed at a target, and to the fall-back throw along the body.
constexpr double AimedThrowPitch = 10.0;
constexpr double BlindThrowPitch = 12.0;

// How the mesh and movement run under a root-motion mode: every frame with fine steps while all
// motion comes from the animation, coarser otherwise.
struct FRootMotionStepping
{
	// Becomes the mesh's BaseNonRenderedUpdateRate: with update-rate optimisation on, 1 evaluates
	// an unseen mesh each frame and 10 one frame in ten.
	int32 NonRenderedUpdateRate;
	float MaxSimulationTimeStep;
	int32 MaxSimulationIterations;
};
constexpr FRootMotionStepping FromEverythingStepping{1, 0.4f, 1};
constexpr FRootMotionStepping DefaultStepping{10, 0.5f, 2};
}

// The mesh and movement classes have to be chosen in the initializer handed to Super, because the
// base constructor creates both components; in the body it would be too late.
AAICharacter::AAICharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UMySkeletalMeshComponent>(ACharacter::MeshComponentName)
				.SetDefaultSubobjectClass<UAIMovementComponent>(ACharacter::CharacterMovementComponentName))
{
	AIComponent = CreateDefaultSubobject<UAIComponent>(TEXT("AIComponent"));
	SmoothMovementComponent = CreateDefaultSubobject<USmoothMovementComponent>(TEXT("SmoothMovementComponent"));
	FightAreaUserComponent = CreateDefaultSubobject<UFightAreaUserComponent>(TEXT("FightAreaUserComponent"));
	// Blasts test each bone's visibility against the body mesh (channel BlastVisibility); the
	// capsule round the body must not stop those traces, so blasts reach the humanoid through its
	// mesh's bodies.
	if (UCapsuleComponent* Capsule = GetCapsuleComponent())
	{
		Capsule->SetCollisionResponseToChannel(ECC_GameTraceChannel9, ECR_Ignore);
	}
}

void AAICharacter::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	TArray<ULookAtComponent*> LookAts;
	GetComponents(LookAts);
	for (ULookAtComponent* LookAt : LookAts)
	{
		// The first match wins, so the component order decides between several. With no match the
		// pointer stays null and the view methods use their fall-backs.
		if (LookAt->bAllowActorRotation)
		{
			MainLookAtComponent = LookAt;
			break;
		}
	}
	if (UCharacterMovementComponent* Movement = GetCharacterMovement())
	{
		// These values replace whatever the movement component was configured with. The mesh's
		// non-rendered rate is not touched here; it changes first in SetRootMotionMode.
		Movement->MaxSimulationTimeStep = AICharacterPrivate::DefaultStepping.MaxSimulationTimeStep;
		Movement->MaxSimulationIterations = AICharacterPrivate::DefaultStepping.MaxSimulationIterations;
	}
	// The property accepts any actor class, so the class is checked before its default object is
	// fetched as an AGrenade.
	if (GrenadeToSpawnClass && GrenadeToSpawnClass->IsChildOf(AGrenade::StaticClass()))
	{
		if (UWeaponComponent* Weapons = GetComponentByNameOrClass<UWeaponComponent>(this))
		{
			// What is handed over is the class default object, a shared template and not a grenade
			// in the world; changing it would affect later spawns of that class.
			Weapons->SetGrenadeToSpawn(GrenadeToSpawnClass->GetDefaultObject<AGrenade>());
		}
	}
}

// ---- Grenades ----

void AAICharacter::GetGrenadeParameters_Implementation(const FVector& SocketLocation, const FVector& TargetLocation, FRotator& Rotation, float& InitSpeed) const
{
	const FRotator Aim = (TargetLocation - SocketLocation).Rotation();
	// A target level with the socket gives pitch 0 + 10 = 10 degrees; one seen 20 degrees below
	// gives -10. Roll is dropped.
	Rotation = FRotator(Aim.Pitch + AICharacterPrivate::AimedThrowPitch, Aim.Yaw, 0.0);
	InitSpeed = 0.f;
}

// Although const, this uses up ThrowGrenadeLocation through GetThrowRotationAndSpeed: a second
// call without a new SetThrowGrenadeLocation aims at the current target instead. Call it once per
// throw.
void AAICharacter::GetThrowStartParameters(FVector& OutLocation, FRotator& OutRotation, FVector& OutVelocity, int32& OutSpeed) const
{
	const USkeletalMeshComponent* Mesh = GetMesh();
	OutLocation = Mesh ? Mesh->GetSocketLocation(GrenadeSocketName) : GetActorLocation();
	float Speed = 0.f;
	GetThrowRotationAndSpeed(OutLocation, OutRotation, Speed);
	// The fraction is cut off, not rounded: a Blueprint speed of 1250.9 becomes 1250.
	OutSpeed = int32(Speed);
	OutVelocity = FVector::ZeroVector;
}

void AAICharacter::GetThrowRotationAndSpeed(const FVector& SocketLocation, FRotator& OutRotation, float& OutSpeed) const
{
	FVector Target = ThrowGrenadeLocation;
	// (0,0,0) is "no location given": the throw goes at the current target.
	if (Target.IsZero())
	{
		// A pawn driven by a player has no ABaseAIController, so without a stored location it ends
		// in the throw along the body.
		if (const ABaseAIController* Controller = Cast<ABaseAIController>(GetController()))
		{
			const APawn* TargetCharacter = Controller->AITargetsComponent ? Controller->AITargetsComponent->GetTargetCharacter() : nullptr;
			const USceneComponent* TargetRoot = TargetCharacter ? TargetCharacter->GetRootComponent() : nullptr;
			Target = TargetRoot ? TargetRoot->GetComponentLocation() : FVector::ZeroVector;
		}
	}
	if (!Target.IsZero())
	{
		// Through the event, so a Blueprint's own aiming counts.
		GetGrenadeParameters(SocketLocation, Target, OutRotation, OutSpeed);
		// A stored location serves one throw; left in place, it would outrank the current target
		// in the following throws too.
		ThrowGrenadeLocation = FVector::ZeroVector;
		return;
	}
	const USceneComponent* Root = GetRootComponent();
	const FRotator Body = Root ? Root->GetComponentRotation() : FRotator::ZeroRotator;
	// An upright body with pitch 0 throws at 12 degrees, in the direction it faces.
	OutRotation = FRotator(Body.Pitch + AICharacterPrivate::BlindThrowPitch, Body.Yaw, Body.Roll);
	OutSpeed = 0.f;
}

void AAICharacter::SetThrowGrenadeLocation(const FVector& Location)
{
	ThrowGrenadeLocation = Location;
}

void AAICharacter::ThrowGrenade()
{
	// The throw control is looked up on the controller, not on the pawn; when none is found, the
	// call does nothing.
	if (UAIGrenadeThrowControlComponent* Throws = GetComponentByNameOrClass<UAIGrenadeThrowControlComponent>(GetController()))
	{
		Throws->ThrowGrenade();
	}
}

// ---- Weapons ----

TArray<UWeaponComponent*> AAICharacter::GetWeaponComponents() const
{
	TArray<UWeaponComponent*> Weapons;
	GetComponents(Weapons);
	return Weapons;
}

void AAICharacter::EquipWeapon()
{
	for (UWeaponComponent* Weapons : GetWeaponComponents())
	{
		// The first argument asks for the no-weapon mode, so false draws the weapon and true, in
		// UnequipWeapon, holsters it.
		Weapons->EnableNoWeaponMode(false, false, false, false);
	}
}

void AAICharacter::UnequipWeapon()
{
	for (UWeaponComponent* Weapons : GetWeaponComponents())
	{
		Weapons->EnableNoWeaponMode(true, false, false, false);
	}
}

UAiHealthComponent* AAICharacter::GetAiHealthComponent() const
{
	// This class has no health component to offer, so callers must be ready for null; the method
	// is virtual so that a subclass can return one.
	return nullptr;
}

// ---- View and targeting ----

ULookAtComponent* AAICharacter::GetMainLookAtComponent() const
{
	return MainLookAtComponent.Get();
}

bool AAICharacter::ShouldUseAimOffset() const
{
	const ULookAtComponent* LookAt = GetMainLookAtComponent();
	if (LookAt && LookAt->bDuringRotInPlaceAnim)
	{
		return true;
	}
	const USkeletalMeshComponent* Mesh = GetMesh();
	// The engine also reports root motion here while the anim instance is in
	// RootMotionFromEverything, so choosing that mode in SetRootMotionMode is enough to make this
	// true.
	return Mesh && Mesh->IsPlayingRootMotion();
}

FVector AAICharacter::GetTargetLocation(AActor* /*RequestedBy*/) const
{
	const ULookAtComponent* LookAt = GetMainLookAtComponent();
	const USkeletalMeshComponent* Mesh = GetMesh();
	if (LookAt && Mesh)
	{
		return Mesh->GetSocketLocation(LookAt->LookAtMeSocket);
	}
	// Measured from the actor's location along world up: an actor at height 90 with a
	// BaseEyeHeight of 64 is targeted at 154.
	return GetActorLocation() + FVector(0.0, 0.0, BaseEyeHeight);
}

FVector AAICharacter::GetPawnViewLocation() const
{
	if (const ULookAtComponent* LookAt = GetMainLookAtComponent())
	{
		// Uses the same look-at component as GetViewRotation, so the view's origin and direction
		// belong together.
		return LookAt->GetEyePoint();
	}
	return Super::GetPawnViewLocation();
}

FRotator AAICharacter::GetViewRotation() const
{
	if (const ULookAtComponent* LookAt = GetMainLookAtComponent())
	{
		return UPawnFunctionLibrary::GetLookingRotation(this, LookAt);
	}
	return Super::GetViewRotation();
}

// ---- Controller ----

ABaseAIController* AAICharacter::GetBaseAiController() const
{
	// Reads the cache kept by PossessedBy and UnPossessed, not the pawn's Controller, so a player
	// controller is not reported here.
	return AIComponent ? Cast<ABaseAIController>(AIComponent->GetCachedController()) : nullptr;
}

void AAICharacter::PossessedBy(AController* NewController)
{
	Super::PossessedBy(NewController);
	if (ABaseAIController* AIController = Cast<ABaseAIController>(NewController))
	{
		if (AIComponent)
		{
			// The controller takes its team from the pawn's AI parameters at possession; a later
			// change of TeamType does not reach it through this code.
			AIController->SetGenericTeamId(FGenericTeamId(uint8(AIComponent->AIParams.TeamType)));
			AIComponent->SetCachedController(AIController);
		}
	}
}

void AAICharacter::UnPossessed()
{
	Super::UnPossessed();
	if (AIComponent)
	{
		// Without this, GetBaseAiController would go on returning the controller that has left.
		AIComponent->SetCachedController(nullptr);
	}
}

void AAICharacter::SetRootMotionMode(ERootMotionMode::Type RootMotionMode)
{
	USkeletalMeshComponent* Mesh = GetMesh();
	UAnimInstance* AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr;
	if (!AnimInstance)
	{
		// Leaving before anything is written keeps the stepping in line with the mode still in
		// force.
		return;
	}
	AnimInstance->SetRootMotionMode(RootMotionMode);
	const AICharacterPrivate::FRootMotionStepping& Stepping =
		RootMotionMode == ERootMotionMode::RootMotionFromEverything ? AICharacterPrivate::FromEverythingStepping : AICharacterPrivate::DefaultStepping;
	if (FAnimUpdateRateParameters* UpdateRate = Mesh->AnimUpdateRateParams)
	{
		UpdateRate->BaseNonRenderedUpdateRate = Stepping.NonRenderedUpdateRate;
	}
	if (UCharacterMovementComponent* Movement = GetCharacterMovement())
	{
		Movement->MaxSimulationTimeStep = Stepping.MaxSimulationTimeStep;
		Movement->MaxSimulationIterations = Stepping.MaxSimulationIterations;
	}
}

// ---- Damage ----

float AAICharacter::InternalTakeRadialDamage(float Damage, const FRadialDamageEvent& RadialDamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	const FRadialDamageEvent EventCopy = RadialDamageEvent;
	// Sent before Super runs, so listeners hear of a blast even when it ends up dealing no damage.
	OnRadialDamageRecieved.Broadcast(EventCopy);
	return Super::InternalTakeRadialDamage(Damage, RadialDamageEvent, EventInstigator, DamageCauser);
}

// ---- Sight and closeness ----

bool AAICharacter::CanBeSeenFrom(const FVector& ObserverLocation, FVector& OutSeenLocation, int32& NumberOfLoSChecksPerformed, float& OutSightStrength,
	const AActor* IgnoreActor, const bool* /*bWasVisible*/, int32* /*UserData*/) const
{
	if (!GameplayComponent)
	{
		// Without a gameplay component the pawn counts as unseen; the seen location and the check
		// count are left as the caller passed them.
		OutSightStrength = 0.f;
		return false;
	}
	return GameplayComponent->CanBeSeenFrom(ObserverLocation, OutSeenLocation, NumberOfLoSChecksPerformed, OutSightStrength, IgnoreActor);
}

bool AAICharacter::CanBeSensedAsClose(const FVector& /*ListenerLocation*/) const
{
	// The listener's position plays no part: the gameplay component's visibility verdict decides
	// alone, and without the component the answer is false.
	return GameplayComponent && GameplayComponent->ComputeVisibleForAI();
}

// ---- Player drive ----

void AAICharacter::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	// A player who drives the pawn again gets the same two components back.
	if (!PlayerControlComponent)
	{
		PlayerControlComponent = NewObject<UPlayerControlComponent>(this, TEXT("PlayerControlComponent"));
		// A component made at runtime has to be registered before the engine ticks it or includes
		// it in the world.
		PlayerControlComponent->RegisterComponent();
	}
	if (!CameraComponent)
	{
		CameraComponent = NewObject<UCameraComponent>(this, TEXT("CameraComponent"));
		CameraComponent->RegisterComponent();
	}
	// Done on each set-up, not just the first: snapping clears the offset and rotation of an
	// earlier drive before new ones are computed.
	CameraComponent->AttachToComponent(GetMesh(), FAttachmentTransformRules::SnapToTargetIncludingScale);

	// Behind and above the pawn, as far as its size asks for, looking at it.
	FVector Origin;
	FVector Extent;
	GetActorBounds(true, Origin, Extent, false);
	// Half-extents of 30 in X and 40 in Z give a radius of 50, and so an offset 100 units long
	// below. Width in Y is ignored.
	const float Radius = float(FVector2D(Extent.X, Extent.Z).Size());
	const USceneComponent* Root = GetRootComponent();
	const FVector Up = Root ? Root->GetUpVector() : FVector::UpVector;
	const FVector Forward = Root ? Root->GetForwardVector() : FVector::ForwardVector;
	FVector Offset = Up - Forward;
	if (Offset.SizeSquared() > 1e-8)
	{
		Offset.Normalize();
	}
	CameraComponent->SetRelativeLocation(Offset * 2.0 * Radius);
	// Has to follow the move, since the direction is taken from the camera's new world position to
	// the actor.
	CameraComponent->SetWorldRotation((GetActorLocation() - CameraComponent->GetComponentLocation()).Rotation());

	PlayerControlComponent->SetupInputBindings(PlayerInputComponent);
}

// ---- Battle music ----

void AAICharacter::HandleBattleMusic(bool bOn)
{
	const UWorld* World = GetWorld();
	const APlayerController* Player = World ? World->GetFirstPlayerController() : nullptr;
	APawn* PlayerPawn = Player ? Player->GetPawn() : nullptr;
	// Neutral and hostile pawns leave the music alone, for switching it off as well as on.
	if (UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(PlayerPawn, this) != ETeamAttitude::Friendly)
	{
		return;
	}
	AFPPCharacter* PlayerCharacter = Cast<AFPPCharacter>(PlayerPawn);
	if (!PlayerCharacter)
	{
		return;
	}
	if (bOn)
	{
		PlayerCharacter->OnBattleStateChanged.Broadcast(true);
	}
	else if (PlayerCharacter->VisualDetectionLevel == 0.f)
	{
		// The battle state ends only at a detection level of exactly 0. At 0.2, say, the request
		// is dropped and not remembered, so a later call has to end it.
		PlayerCharacter->OnBattleStateChanged.Broadcast(false);
	}
}

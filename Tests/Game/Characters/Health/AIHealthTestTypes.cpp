/*
 * Builds the world in which the AI health suites run, and the doubles that act in it. Constructing
 * a scene mounts the test content, starts a world with the game's framework classes, clears the
 * static counters and lays a floor; characters, hits, montages and the counting HUD are then made
 * on request. Death strategies and HUD events count into statics that outlive a scene, which is
 * why each new scene resets them. The recorder instead keeps its counts per object and hears
 * nothing until Listen has bound it to a health component.
 */
#include "AIHealthTestTypes.h"

#include "AI/BaseAIController.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Health/OblivaxHealthComponent.h"
#include "Characters/Components/Health/TarvexHealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Content/ContentLoader.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/HitResult.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "HUD/HUDWidget.h"
#include "GameFramework/DamageType.h"
#include "Interaction/PawnInteractionComponent.h"
#include "Kismet/GameplayStatics.h"
#include "ScopedMountPoint.h"

AAIHealthTestGameMode::AAIHealthTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = AAIHealthTestPlayer::StaticClass();
}

AAIHealthTestPlayer::AAIHealthTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AAIHealthTestCharacter::AAIHealthTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The subclasses replace this component's class by its name, so the text here must stay equal
	// to the one they pass to SetDefaultSubobjectClass.
	HealthComponent = CreateDefaultSubobject<UAiHealthComponent>(TEXT("HealthComponent"));
	WeaponComponent = CreateDefaultSubobject<UWeaponComponent>(TEXT("WeaponComponent"));
	PawnInteraction = CreateDefaultSubobject<UPawnInteractionComponent>(TEXT("PawnInteraction"));
	AIControllerClass = ABaseAIController::StaticClass();
}

// The class override travels in the object initializer, because it has to be known before the base
// constructor creates the subobject. HealthComponent then points to the derived class through the
// base's typed pointer.
AAIHealthTestRobot::AAIHealthTestRobot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UOblivaxHealthComponent>(TEXT("HealthComponent")))
{
}

AAIHealthTestQuadruped::AAIHealthTestQuadruped(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UTarvexHealthComponent>(TEXT("HealthComponent")))
{
}

AAIHealthTestAlly::AAIHealthTestAlly(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	WeaponComponent = CreateDefaultSubobject<UWeaponComponent>(TEXT("WeaponComponent"));
	AIControllerClass = ABaseAIController::StaticClass();
}

AAIHealthTestTurret::AAIHealthTestTurret(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AIControllerClass = ABaseAIController::StaticClass();
}

// Shared by all instances, so a test can read the counts without getting hold of the strategy
// object that ran.
int32 UAIHealthTestStrategy::Checks = 0;
int32 UAIHealthTestStrategy::Starts = 0;
int32 UAIHealthTestStrategy::Ticks = 0;

UAIHealthTestStrategy::UAIHealthTestStrategy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bIsTickable = true;
}

void UAIHealthTestStrategy::ResetCounts()
{
	Checks = 0;
	Starts = 0;
	Ticks = 0;
}

// A refused check is counted as well, so Checks can exceed Starts.
bool UAIHealthTestStrategy::CheckIfCanExecuteDeathStrategy_Implementation(APawn* /*Pawn*/, const FDamageInfo& /*DamageInfo*/)
{
	++Checks;
	return bAccepts;
}

// Starts rises before Finalize, so anything that reacts to the finish already sees this start
// counted. With FinishAfterTicks at 0 or below the strategy is over before this call returns and
// needs no tick.
void UAIHealthTestStrategy::StartDeathProcedure(APawn* /*Pawn*/, UHealthComponent* /*HealthComponent*/, const FDamageInfo& /*DamageInfo*/)
{
	++Starts;
	if (FinishAfterTicks <= 0)
	{
		Finalize();
	}
}

void UAIHealthTestStrategy::TickStrategy(float DeltaTime)
{
	Super::TickStrategy(DeltaTime);
	// IsRunning is tested first, so a tick that arrives after the finish leaves the count alone.
	// With the default of 3, Ticks goes 1, 2, 3 and the third tick finalizes. Ticks is shared and
	// goes on from its last value, so a full three-tick run needs it to start from zero.
	if (IsRunning() && ++Ticks >= FinishAfterTicks)
	{
		Finalize();
	}
}

UAIHealthTestRefusingStrategy::UAIHealthTestRefusingStrategy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bAccepts = false;
}

UAIHealthTestReleasingStrategy::UAIHealthTestReleasingStrategy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// No ticks are asked for here, but FinishAfterTicks keeps its default of 3, so the start
	// finalizes at once only if a test sets it to 0.
	bIsTickable = false;
	bRunAfterDeadActions = true;
}

// AddDynamic binds by function name, so each handler must remain a UFUNCTION, and binding the same
// recorder to the same health twice trips the engine's ensure.
void UAIHealthTestRecorder::Listen(UAiHealthComponent& Health)
{
	Health.OnDeath.AddDynamic(this, &UAIHealthTestRecorder::OnDeath);
	Health.OnDamageReceived.AddDynamic(this, &UAIHealthTestRecorder::OnDamageReceived);
	Health.OnFaintStart.AddDynamic(this, &UAIHealthTestRecorder::OnFaintStart);
	Health.OnStartRagdoll.AddDynamic(this, &UAIHealthTestRecorder::OnStartRagdoll);
	Health.OnEnterDyingState.AddDynamic(this, &UAIHealthTestRecorder::OnEnterDyingState);
	Health.OnMakeHimDead.AddDynamic(this, &UAIHealthTestRecorder::OnMakeHimDead);
	Health.OnDeathStrategyBegin.AddDynamic(this, &UAIHealthTestRecorder::OnDeathStrategyBegin);
	// A lambda is enough for this event. The weak binding does not keep the recorder alive, and it
	// is skipped once the recorder is gone.
	Health.OnAfterDeadActions.AddWeakLambda(this, [this]() { ++AfterDeadActions; });
}

void UAIHealthTestRecorder::OnDeath(APawn* /*Pawn*/)
{
	++Deaths;
}

void UAIHealthTestRecorder::OnDamageReceived(const FDamageInfo& DamageInfo)
{
	Received.Add(DamageInfo);
}

void UAIHealthTestRecorder::OnFaintStart()
{
	++Faints;
}

void UAIHealthTestRecorder::OnStartRagdoll()
{
	++Ragdolls;
}

void UAIHealthTestRecorder::OnEnterDyingState()
{
	++DyingStates;
}

void UAIHealthTestRecorder::OnMakeHimDead()
{
	++MadeDead;
}

void UAIHealthTestRecorder::OnDeathStrategyBegin()
{
	++StrategiesBegun;
}

TMap<FName, int32> FAIHealthScene::HudEvents;

namespace AIHealthTestTypesPrivate
{
// Runs while the scene's World member is being initialized, so the content is mounted before the
// world and its game mode exist.
FTestWorldOptions SceneOptions()
{
	MountTestFixtureContent();
	FTestWorldOptions Options;
	Options.GameModeClass = AAIHealthTestGameMode::StaticClass();
	return Options;
}
}

FAIHealthScene::FAIHealthScene()
	: World(AIHealthTestTypesPrivate::SceneOptions())
{
	HudEvents.Reset();
	UAIHealthTestStrategy::ResetCounts();
	// A floor for everyone to stand and lie on.
	if (AActor* Floor = World.Spawn<AActor>(AActor::StaticClass(), FTransform(FVector(0.0, 0.0, -20.0))))
	{
		UBoxComponent* Box = NewObject<UBoxComponent>(Floor, TEXT("Floor"));
		// Half-extents: a slab 40 thick centred at -20 has its top at z = 0, so heights in the
		// tests are measured from the floor.
		Box->SetBoxExtent(FVector(20000.0, 20000.0, 20.0));
		// Set before RegisterComponent, so the body is created with the blocking profile.
		Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
		Floor->SetRootComponent(Box);
		Box->RegisterComponent();
		// A plain AActor has no root component to hold the spawn transform, so the height is given
		// again once the box is the root.
		Floor->SetActorLocation(FVector(0.0, 0.0, -20.0));
	}
}

AMyPlayerController* FAIHealthScene::GetPlayer() const
{
	// Also null when the first controller is of another class, since the cast then fails.
	return GetWorld() != nullptr ? Cast<AMyPlayerController>(GetWorld()->GetFirstPlayerController()) : nullptr;
}

APawn* FAIHealthScene::GetPlayerPawn() const
{
	const AMyPlayerController* Player = GetPlayer();
	return Player != nullptr ? Player->GetPawn() : nullptr;
}

UGameStatistics* FAIHealthScene::GetStatistics() const
{
	return UGlobalFunctionLibrary::GetGameStatistics(GetWorld());
}

UPlayerProgressionManager* FAIHealthScene::GetProgression() const
{
	return UGlobalFunctionLibrary::GetPlayerProgressionManager(GetWorld());
}

APawn* FAIHealthScene::SpawnAIOfClass(UClass* Class, const FVector& Location, uint8 Team)
{
	FActorSpawnParameters Params;
	// Spawns at the exact place asked for even if something overlaps it, so a test's distances
	// hold.
	Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	ACharacter* Character = World.Spawn<ACharacter>(Class, FTransform(Location), Params);
	if (Character == nullptr)
	{
		return nullptr;
	}
	if (USkeletalMeshComponent* Mesh = Character->GetMesh())
	{
		Mesh->SetSkeletalMesh(FContentLoader::Get().LoadAsset<USkeletalMesh>(TEXT("/Test/SkeletalMesh/SK_Test")));
		// A plain anim instance has no graph of its own, yet it is enough to play montages.
		Mesh->SetAnimInstanceClass(UAnimInstance::StaticClass());
	}
	// The team is kept by the controller. An unpossessed character makes the cast null and is
	// returned without a team.
	if (IGenericTeamAgentInterface* Controller = Cast<IGenericTeamAgentInterface>(Character->GetController()))
	{
		Controller->SetGenericTeamId(FGenericTeamId(Team));
	}
	return Character;
}

// Victim must not be null, as its location is read first. The result is the damage the victim
// reports as taken, which can differ from Damage.
float FAIHealthScene::PointHit(AActor* Victim, float Damage, AController* Instigator, AActor* Causer, FName Bone)
{
	FHitResult Hit;
	Hit.BoneName = Bone;
	Hit.ImpactPoint = Victim->GetActorLocation();
	Hit.Location = Hit.ImpactPoint;
	return UGameplayStatics::ApplyPointDamage(Victim, Damage, FVector(1.0, 0.0, 0.0), Hit, Instigator, Causer, UDamageType::StaticClass());
}

UAnimMontage* FAIHealthScene::MakeMontage(float Length, float BlendOut)
{
	// The transient package does not protect these objects from garbage collection. The montage
	// refers to the sequence, and the caller has to keep the montage referenced for as long as it
	// is needed.
	UAnimSequence* Sequence = NewObject<UAnimSequence>(GetTransientPackage());
	Sequence->SequenceLength = Length;
	UAnimMontage* Montage = NewObject<UAnimMontage>(GetTransientPackage());
	FSlotAnimationTrack& Track = Montage->SlotAnimTracks.AddDefaulted_GetRef();
	Track.SlotName = FName(TEXT("DefaultSlot"));
	FAnimSegment& Segment = Track.AnimTrack.AnimSegments.AddDefaulted_GetRef();
	Segment.AnimReference = Sequence;
	// The segment covers the whole sequence once at rate 1, so a Length of 0.5 plays for half a
	// second.
	Segment.AnimEndTime = Length;
	Segment.AnimPlayRate = 1.f;
	Segment.LoopingCount = 1;
	Montage->BlendIn.SetBlendTime(0.f);
	Montage->BlendOut.SetBlendTime(BlendOut);
	Montage->PostLoadSetup();
	return Montage;
}

UHUDWidget* FAIHealthScene::InstallCountingHUD()
{
	AMyPlayerController* Player = GetPlayer();
	if (Player == nullptr)
	{
		return nullptr;
	}
	// A class made at run time answers the widget blueprint's events, as content classes do.
	static UClass* CountingClass = nullptr;
	// The class is made on the first call and reused by later scenes. Its handlers therefore write
	// to the static HudEvents and not to a member of a scene that may be gone.
	if (CountingClass == nullptr)
	{
		CountingClass = UClass::CreateDerivedClass(UHUDWidget::StaticClass(), nullptr, TEXT("AIHealthCountingHUD_C"));
		for (const TCHAR* Event : {TEXT("ShowAmmoIneffective"), TEXT("OnDamageDealedToEnemy"), TEXT("ShowCriticalHit")})
		{
			const FName EventName(Event);
			// The name is captured by value because the handler outlives the loop. The first event
			// adds an entry at 0 and raises it to 1; an event that never fired has no entry at
			// all.
			CountingClass->SetFunctionHandler(EventName, [EventName](UObject*, void*) { ++HudEvents.FindOrAdd(EventName); });
		}
	}
	UHUDWidget* HUD = NewObject<UHUDWidget>(Player, CountingClass);
	Player->HUDObject = HUD;
	return HUD;
}

/*
 * Extends the engine's pawn sensing with closeness, loss events and the game's own tests of whom
 * to look at. UpdateAISensing takes the sensor's position, facing, controller and targets once,
 * and the base pass then calls SensePawn for single pawns. SensePawn compares the result with the
 * pawns already known and broadcasts the changes, then handles hearing. The sensor getters answer
 * from the pass values while bPassCached is set, so the flag must not outlive the pass. SeenPawns
 * and SeenPawnKeys hold the same pawns and have to change together.
 */
#include "AI/Perception/MySensingComponent.h"

#include "AI/AIAlertComponent.h"
#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "AIController.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "CollisionQueryParams.h"
#include "Components/PawnNoiseEmitterComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "DrawDebugHelpers.h"
#include "Engine/Engine.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "HAL/IConsoleManager.h"
#include "LevelFlow/GameplayComponent.h"

namespace MySensingPrivate
{
// Shared by every sensing component and noise emitter of the process.
struct FDebugState
{
	bool bAIDebugDraw = false;
	bool bNoiseDebug = false;
	// The throttle of noise messages: the last one's time, lifetime, squared distance and controller.
	float LastNoiseTime = 0.f;
	// Negative, so the first noise passes the throttle: no elapsed time is at or below -1.
	float LastNoiseLifetime = -1.f;
	float LastNoiseDistSq = 0.f;
	TWeakObjectPtr<const AController> DebuggedController;
};

FDebugState& Debug()
{
	static FDebugState State;
	return State;
}

// A new line for a few seconds, or, keyed, one line that a per-frame readout keeps replacing.
void Print(const FString& Message, int32 Key = -1)
{
	if (GEngine)
	{
		GEngine->AddOnScreenDebugMessage(Key, Key == -1 ? 3.f : 0.5f, FColor::Yellow, Message);
	}
}

// A pawn without a health component counts as alive.
bool IsAliveForSensing(const APawn* Pawn)
{
	const UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(Pawn);
	return !Health || Health->IsAlive();
}

// The blocking hit is on Pawn and did not start inside geometry.
bool TraceReachesPawn(const UWorld& World, const FVector& From, const FVector& To, const APawn* Pawn, const AActor* Sensor)
{
	static const FName Tag(TEXT("IsPawnClose"));
	// The sensor is ignored because the trace starts at its own eyes and could otherwise hit its
	// body.
	const FCollisionQueryParams Params(Tag, false, Sensor);
	FHitResult Hit;
	return World.LineTraceSingleByChannel(Hit, From, To, ECC_Visibility, Params) && !Hit.bStartPenetrating && Hit.GetActor() == Pawn;
}

uint64 KeyOf(const TWeakObjectPtr<APawn>& Weak)
{
	const FWeakObjectPtr& Ptr = Weak.GetWeakPtr();
	// Object index in the upper half, serial number in the lower: index 5 with serial 7 gives 5 *
	// 2^32 + 7 = 21474836487. A new pawn in a reused index has another serial number and so
	// another key. Nothing is resolved, so the key of a destroyed pawn can still be computed.
	return (uint64(uint32(Ptr.GetObjectIndex())) << 32) | uint64(uint32(Ptr.GetSerialNumber()));
}

TArray<APawn*> Resolve(const TArray<TWeakObjectPtr<APawn>>& List)
{
	// Destroyed pawns are left out, so the result can be shorter than the list.
	TArray<APawn*> Pawns;
	for (const TWeakObjectPtr<APawn>& Weak : List)
	{
		if (APawn* Pawn = Weak.Get())
		{
			Pawns.Add(Pawn);
		}
	}
	return Pawns;
}
}

UMySensingComponent::UMySensingComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	static bool bRegistered = false;
	if (!bRegistered)
	{
		bRegistered = true;
		IConsoleManager::Get().RegisterConsoleCommand(TEXT("ToggleAIDebugDraw"), TEXT("Toggles drawing debug helpers for AI (e.g. cone of sight)"),
			FConsoleCommandDelegate::CreateStatic(&UMySensingComponent::ToggleAIDebugDraw));
	}
}

bool UMySensingComponent::IsAIDebugDrawOn()
{
	return MySensingPrivate::Debug().bAIDebugDraw;
}

bool UMySensingComponent::IsNoiseDebugOn()
{
	return MySensingPrivate::Debug().bNoiseDebug;
}

void UMySensingComponent::ToggleAIDebugDraw()
{
	MySensingPrivate::Debug().bAIDebugDraw = !MySensingPrivate::Debug().bAIDebugDraw;
}

void UMySensingComponent::ToggleDebugNoiseInfo()
{
	MySensingPrivate::FDebugState& State = MySensingPrivate::Debug();
	State.bNoiseDebug = !State.bNoiseDebug;
	MySensingPrivate::Print(FString::Printf(TEXT("[DebugNoise] status: %s"), State.bNoiseDebug ? TEXT("on") : TEXT("off")));
	// Starts the throttle afresh, so that the first noise after switching on is printed whatever
	// was printed before.
	State.LastNoiseTime = 0.f;
	State.LastNoiseDistSq = 0.f;
	State.LastNoiseLifetime = -1.f;
	State.DebuggedController.Reset();
}

bool UMySensingComponent::ShouldCheckVisibilityOf(APawn* Pawn) const
{
	const UGameplayComponent* Gameplay = GetComponentByNameOrClass<UGameplayComponent>(Pawn);
	// A pawn without a gameplay component is not looked at at all.
	if (!Gameplay || !Gameplay->bVisibleForAI)
	{
		return false;
	}
	// Without a targets component the hostility test is skipped and the pawn stays a candidate.
	const UAITargetsComponent* Targets = bPassCached ? PassTargets : GetComponentByNameOrClass<UAITargetsComponent>(GetOwner());
	if (Targets && !Targets->IsHostile(Pawn))
	{
		return false;
	}
	if (!MySensingPrivate::IsAliveForSensing(Pawn))
	{
		return false;
	}
	if (!Super::ShouldCheckVisibilityOf(Pawn))
	{
		return false;
	}
	// The view-cone test that follows in the same look need not ask again.
	if (bInLook)
	{
		AliveConfirmedPawn = Pawn;
	}
	return true;
}

bool UMySensingComponent::CouldSeePawn(const APawn* Other, bool bMaySkipChecks) const
{
	// The pawn that ShouldCheckVisibilityOf has just found alive is not tested again; for other
	// pawns the health component is looked up.
	if (!Other || !GetOwner() || (Other != AliveConfirmedPawn && !MySensingPrivate::IsAliveForSensing(Other)))
	{
		return false;
	}
	if (!bPassCached || bMaySkipChecks)
	{
		return Super::CouldSeePawn(Other, bMaySkipChecks);
	}
	// The engine's test with the pass's location and facing.
	if (!GetSensorActor())
	{
		return false;
	}
	const FVector SelfToOther = Other->GetActorLocation() - PassSensorLocation;
	const double DistSq = SelfToOther.SizeSquared();
	// A pawn exactly at SightRadius still passes.
	if (DistSq > FMath::Square(double(SightRadius)))
	{
		return false;
	}
	return IsInViewCone(SelfToOther, DistSq, [this] { return PassSensorFacing; });
}

bool UMySensingComponent::ShouldCheckAudibilityOf(APawn* Pawn) const
{
	if (const UAITargetsComponent* Targets = GetComponentByNameOrClass<UAITargetsComponent>(Pawn); Targets && Targets->IsFriendly(Pawn))
	{
		return false;
	}
	return Super::ShouldCheckAudibilityOf(Pawn);
}

bool UMySensingComponent::CanHear(const FVector& NoiseLoc, float Loudness, bool bFailedLOS) const
{
	const UWorld* World = GetWorld();
	// Loudness must be above 0 here, since it is a divisor below.
	if (Loudness <= 0.f || !IsValid(GetOwner()) || !World)
	{
		return false;
	}
	const FVector SensorLocation = GetSensorLocation();
	// Loudness scales the distance: a noise 1000 away counts as 500 at loudness 2 (1000000 / 4 =
	// 250000) and as 2000 at loudness 0.5.
	const double DistSq = FVector::DistSquared(SensorLocation, NoiseLoc) / FMath::Square(double(Loudness));
	// Within this threshold a noise is heard through walls; between it and the larger one below, a
	// free line is needed.
	if (DistSq <= FMath::Square(double(GetModifiedHearingThreshold())))
	{
		return true;
	}
	// When the caller already knows the line is blocked, the trace is saved.
	if (bFailedLOS || DistSq > FMath::Square(double(GetModifiedLOSHearingThreshold())))
	{
		return false;
	}
	static const FName Tag(TEXT("CanHear"));
	const FCollisionQueryParams Params(Tag, true, GetOwner());
	return !World->LineTraceTestByChannel(SensorLocation, NoiseLoc, ECC_Visibility, Params);
}

void UMySensingComponent::UpdateAISensing()
{
	// The sensor stands still during a pass: where it is, where it looks and whose targets it
	// serves are taken once for every pawn it looks at.
	PassTargets = GetComponentByNameOrClass<UAITargetsComponent>(GetOwner());
	// The getters must run before bPassCached is set; afterwards they would hand back the values
	// of the previous pass.
	PassSensorLocation = GetSensorLocation();
	PassSensorRotation = GetSensorRotation();
	PassSensorFacing = PassSensorRotation.Vector();
	// Null when the owner is not an AI controller; HasLineOfSightTo then uses the engine's test.
	PassController = Cast<AAIController>(GetOwner());
	PassEyes = FVector::ZeroVector;
	if (PassController)
	{
		FRotator EyesRotation;
		PassController->GetActorEyesViewPoint(PassEyes, EyesRotation);
	}
	bPassCached = true;
	Super::UpdateAISensing();
	// Lowered right after the pass, so that calls between passes, such as the debug drawing in
	// OnTimer, read the sensor where it is now.
	bPassCached = false;
	PassTargets = nullptr;
	PassController = nullptr;
}

bool UMySensingComponent::HasLineOfSightTo(const AActor* Other) const
{
	// Eyes at the origin are the controller's "no eyes": it looks for them itself and finds none.
	if (bPassCached && PassController && Other)
	{
		return PassController->LineOfSightTo(Other, PassEyes);
	}
	return Super::HasLineOfSightTo(Other);
}

FVector UMySensingComponent::GetSensorLocation() const
{
	if (bPassCached)
	{
		return PassSensorLocation;
	}
	const AActor* Sensor = GetSensorActor();
	if (!Sensor)
	{
		return FVector::ZeroVector;
	}
	if (const APawn* Pawn = Cast<APawn>(Sensor))
	{
		// The eyes socket wins, as it moves with the animated head. Without it the eye height is
		// added to the pawn's location: z 100 with a BaseEyeHeight of 64 gives 164.
		if (const USkeletalMeshComponent* Mesh = GetComponentByNameOrClass<USkeletalMeshComponent>(Pawn); Mesh && Mesh->DoesSocketExist(EyesSocket))
		{
			return Mesh->GetSocketLocation(EyesSocket);
		}
		return Pawn->GetActorLocation() + FVector(0.0, 0.0, Pawn->BaseEyeHeight);
	}
	return Sensor->GetActorLocation();
}

FRotator UMySensingComponent::GetSensorRotation() const
{
	if (bPassCached)
	{
		return PassSensorRotation;
	}
	const AActor* Sensor = GetSensorActor();
	if (!Sensor)
	{
		return FRotator::ZeroRotator;
	}
	if (const APawn* Pawn = Cast<APawn>(Sensor))
	{
		if (const USkeletalMeshComponent* Mesh = GetComponentByNameOrClass<USkeletalMeshComponent>(Pawn); Mesh && Mesh->DoesSocketExist(EyesSocket))
		{
			return Mesh->GetSocketRotation(EyesSocket);
		}
	}
	// Also reached by a pawn whose mesh is absent or lacks the eyes socket.
	return Sensor->GetActorRotation();
}

bool UMySensingComponent::IsPawnClose(const APawn* Pawn) const
{
	const UWorld* World = GetWorld();
	AActor* Sensor = GetSensorActor();
	if (!Pawn || !World)
	{
		return false;
	}
	const FVector From = GetSensorLocation();
	const FVector Point = UPawnFunctionLibrary::GetTargetPoint(const_cast<APawn*>(Pawn), Sensor, true);
	// Strictly nearer than the threshold: at 300 with a threshold of 300, 90000 >= 90000 ends the
	// test.
	if (float(FVector::DistSquared(From, Point)) >= FMath::Square(PawnCloseTreshold))
	{
		return false;
	}
	// Either trace is enough: the target point may be covered while the pawn's own location is in
	// view. The second runs if the first fails.
	return MySensingPrivate::TraceReachesPawn(*World, From, Point, Pawn, Sensor)
		|| MySensingPrivate::TraceReachesPawn(*World, From, Pawn->GetActorLocation(), Pawn, Sensor);
}

void UMySensingComponent::SensePawn(APawn& Pawn)
{
	// Compared by identity, without resolving every entry.
	const TWeakObjectPtr<APawn> Key(&Pawn);
	const auto IsPawn = [&Key](const TWeakObjectPtr<APawn>& Weak) { return Weak.HasSameIndexAndSerialNumber(Key); };

	const bool bWasSeen = SeenPawnKeys.Contains(MySensingPrivate::KeyOf(Key));
	// Taken before any broadcast, so later it tells that the pawn was known, not where it is now:
	// a handler may have changed the list.
	const int32 CloseIndex = ClosePawns.IndexOfByPredicate(IsPawn);
	bool bSeen = false;
	bool bClose = false;
	bool bFailedLineOfSight = false;
	// The memo of a life test holds for this look only.
	bInLook = true;
	AliveConfirmedPawn = nullptr;
	// When this is false the pawn counts as neither seen nor close, so a pawn that dies or stops
	// being hostile is reported lost below.
	const bool bCheckVisibility = bSeePawns && ShouldCheckVisibilityOf(&Pawn);
	bInLook = false;
	if (bCheckVisibility)
	{
		// Line of sight first: a pawn behind a wall is never looked at for the view cone.
		if (!HasLineOfSightTo(&Pawn))
		{
			bFailedLineOfSight = true;
		}
		else
		{
			if (CouldSeePawn(&Pawn, false))
			{
				bSeen = true;
				if (!bWasSeen)
				{
					// Recorded before the broadcast, so a handler finds the pawn in GetSeenPawns,
					// and one that calls ResetKnownPawns clears this entry as well.
					SeenPawns.Add(Key);
					SeenPawnKeys.Add(MySensingPrivate::KeyOf(Key));
					OnSeePawn.Broadcast(&Pawn);
				}
			}
			// Closeness needs a line of sight but not the view cone: a pawn right behind the
			// sensor can be close without being seen.
			if (IsPawnClose(&Pawn))
			{
				bClose = true;
				if (CloseIndex == INDEX_NONE)
				{
					ClosePawns.Add(&Pawn);
					OnPawnClose.Broadcast(&Pawn, false);
				}
			}
		}
	}
	AliveConfirmedPawn = nullptr;
	// Asked again: a handler of this look may have forgotten the known pawns.
	if (!bSeen && SeenPawnKeys.Remove(MySensingPrivate::KeyOf(Key)) > 0)
	{
		// The key was present, so the list has an entry too. Changing one container without the
		// other would make this index INDEX_NONE.
		SeenPawns.RemoveAt(SeenPawns.IndexOfByPredicate(IsPawn));
		OnLostEyeContact.Broadcast(&Pawn);
	}
	if (!bClose && CloseIndex != INDEX_NONE)
	{
		// Found again, for the same reason.
		if (const int32 Index = ClosePawns.IndexOfByPredicate(IsPawn); Index != INDEX_NONE)
		{
			ClosePawns.RemoveAt(Index);
			OnPawnNotClose.Broadcast(&Pawn);
		}
	}

	if (!bHearNoises || !OnHearNoise.IsBound())
	{
		return;
	}
	const UPawnNoiseEmitterComponent* Emitter = Pawn.GetPawnNoiseEmitterComponent();
	if (!Emitter || !ShouldCheckAudibilityOf(&Pawn))
	{
		return;
	}
	// A local noise is placed where the pawn is now, so the sight result for the pawn applies to
	// it. bFailedLineOfSight is also false when sight was not checked; CanHear then traces for
	// itself.
	if (IsNoiseRelevant(Pawn, *Emitter, true) && CanHear(Pawn.GetActorLocation(), Emitter->GetLastNoiseVolume(true), bFailedLineOfSight))
	{
		const float Stamp = Emitter->GetLastNoiseTime(true);
		// An emitter keeps its last noise for its whole lifetime, across several passes; the time
		// stamp stops the same noise from being reported again.
		if (Stamp != LastLocalNoiseTimeHeard)
		{
			BroadcastOnHearLocalNoise(Pawn, Pawn.GetActorLocation(), Emitter->GetLastNoiseVolume(true));
			LastLocalNoiseTimeHeard = Stamp;
			PrintNoiseInfo(Pawn, Emitter->GetLastNoiseVolume(true), Emitter->NoiseLifetime, Stamp);
			// A newly heard local noise ends the look, leaving a remote one to a later pass. A
			// local noise already reported falls through to the remote test.
			return;
		}
	}
	// The remote noise has its own stored position, so the sight result for the pawn says nothing
	// about it and false makes CanHear decide.
	if (IsNoiseRelevant(Pawn, *Emitter, false) && CanHear(Emitter->LastRemoteNoisePosition, Emitter->GetLastNoiseVolume(false), false))
	{
		const float Stamp = Emitter->GetLastNoiseTime(false);
		if (Stamp != LastRemoteNoiseTimeHeard)
		{
			BroadcastOnHearRemoteNoise(Pawn, Emitter->LastRemoteNoisePosition, Emitter->GetLastNoiseVolume(false));
			LastRemoteNoiseTimeHeard = Stamp;
			PrintNoiseInfo(Pawn, Emitter->GetLastNoiseVolume(false), Emitter->NoiseLifetime, Stamp);
		}
	}
}

void UMySensingComponent::OnTimer()
{
	Super::OnTimer();
	const UWorld* World = GetWorld();
	if (!MySensingPrivate::Debug().bAIDebugDraw || !World)
	{
		return;
	}
	// The cone as its axis and four edges.
	const FVector Origin = GetSensorLocation();
	const FRotator Facing = GetSensorRotation();
	const float Angle = GetPeripheralVisionAngle();
	// The lines last one sensing interval, until the next timer call draws them again.
	DrawDebugLine(World, Origin, Origin + Facing.Vector() * SightRadius, FColor::Green, false, SensingInterval);
	for (const FRotator& Edge : {FRotator(0.0, Angle, 0.0), FRotator(0.0, -Angle, 0.0), FRotator(Angle, 0.0, 0.0), FRotator(-Angle, 0.0, 0.0)})
	{
		// Angles are added to yaw or pitch: facing yaw 90 with a vision angle of 45 gives side
		// edges at 135 and 45.
		DrawDebugLine(World, Origin, Origin + (Facing + Edge).Vector() * SightRadius, FColor::Green, false, SensingInterval);
	}
}

void UMySensingComponent::PrintNoiseInfo(const APawn& Pawn, float Volume, float NoiseLifetime, float NoiseTime) const
{
	MySensingPrivate::FDebugState& State = MySensingPrivate::Debug();
	const UWorld* World = GetWorld();
	if (!State.bNoiseDebug || !World)
	{
		return;
	}
	const float DistSq = float(FVector::DistSquared(GetSensorLocation(), Pawn.GetActorLocation()));
	// While the last printed noise lasts, a sensor farther away stays silent. After a message at
	// 500 units (250000), one at 600 (360000) is skipped and one at 400 (160000) prints and takes
	// over.
	if (float(World->GetTimeSeconds()) - State.LastNoiseTime <= State.LastNoiseLifetime && DistSq > State.LastNoiseDistSq)
	{
		return;
	}
	State.LastNoiseTime = NoiseTime;
	State.LastNoiseLifetime = NoiseLifetime;
	State.LastNoiseDistSq = DistSq;

	FString Detail;
	if (const ABaseAIController* Controller = Cast<ABaseAIController>(GetOwner()))
	{
		State.DebuggedController = Controller;
		const float Dist = FMath::Sqrt(DistSq);
		// Falls in a straight line from 1 at the sensor to 0 at LOSHearingThreshold: 700 of 2800
		// units gives 0.75. With an attention increase of 20 and a volume of 0.5, Increase is 7.5.
		// Beyond the threshold K is negative and the message says the noise is not heard.
		const float K = 1.f - Dist / LOSHearingThreshold;
		const float Increase = K * Controller->AIParams.AttentionIncreaseWithNoise * Volume;
		const float SoundAttention = Controller->AIAlertComponent ? Controller->AIAlertComponent->SoundAttention : 0.f;
		Detail = FString::Printf(TEXT(" - Dist: %.2f[m]"), Dist / 100.f);
		Detail += FString::Printf(TEXT(", Increase value: %.2f"), Increase);
		Detail += FString::Printf(TEXT(", Sound attention: %.2f / 100.00"), SoundAttention);
		Detail += K > 0.f && Increase > Controller->AIParams.MinNoiseTreshold ? TEXT(" - I hear you!") : TEXT(" - I cant hear you!");
	}
	else
	{
		Detail = TEXT(" - No Controller");
	}
	const float PlainSq = FMath::Square(HearingThreshold);
	// The volume test guards the division. With HearingThreshold 1400 and volume 0.5, a pawn 600
	// away counts as 1200 and stays within the plain threshold, while one 800 away counts as 1600
	// and is marked LOS.
	const bool bLOS = Volume != 0.f && DistSq / FMath::Square(Volume) > PlainSq;
	const float ThresholdSq = bLOS ? FMath::Square(LOSHearingThreshold) : PlainSq;
	// Volume times the chosen threshold, in metres: 0.5 * 1400 / 100 = 7.
	const float Threshold = FMath::Sqrt(FMath::Square(Volume) * ThresholdSq) / 100.f;
	MySensingPrivate::Print(FString::Printf(TEXT("[DebugNoise] %s: Source noise: %.2f%s, Threshold: %.2f[m]%s"),
		GetOwner() ? *GetOwner()->GetName() : TEXT("Unknown"), Volume, bLOS ? TEXT(" (LOS)") : TEXT(""), Threshold, *Detail));
}

void UMySensingComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	const MySensingPrivate::FDebugState& State = MySensingPrivate::Debug();
	if (!State.bNoiseDebug)
	{
		return;
	}
	const ABaseAIController* Controller = Cast<ABaseAIController>(GetOwner());
	// The live readout follows the controller whose noise message was printed last, as long as its
	// sound attention is above 0.
	if (Controller && State.DebuggedController.Get() == Controller && Controller->AIAlertComponent && Controller->AIAlertComponent->SoundAttention > 0.f)
	{
		MySensingPrivate::Print(FString::Printf(TEXT("[DebugNoise] %s: Sound attention: %.2f / 100.00"), *Controller->GetName(), Controller->AIAlertComponent->SoundAttention),
			int32(GetUniqueID()));
	}
}

// Forgets without broadcasting: a pawn still in view is reported by OnSeePawn again at the next
// look, and no loss is announced.
void UMySensingComponent::ResetKnownPawns()
{
	SeenPawns.Reset();
	SeenPawnKeys.Reset();
	ClosePawns.Reset();
}

void UMySensingComponent::TurnOnSensing()
{
	bSeePawns = true;
	bHearNoises = true;
	bSensingOn = true;
}

// The known pawns are left in their lists; ResetKnownPawns is what clears them.
void UMySensingComponent::TurnOffSensing()
{
	bSeePawns = false;
	bHearNoises = false;
	bSensingOn = false;
}

void UMySensingComponent::InitCachedComponent()
{
	AActor* Body = GetOwner();
	if (const AController* Controller = Cast<AController>(Body))
	{
		Body = Controller->GetPawn();
	}
	// A controller without a pawn, or a body being destroyed, leaves this null. The result belongs
	// to the present body, so it has to be looked up again after the pawn changes.
	CachedGameplayComponent = Body && !Body->IsPendingKillPending() ? GetComponentByNameOrClass<UGameplayComponent>(Body) : nullptr;
}

TArray<APawn*> UMySensingComponent::GetSeenPawns() const
{
	return MySensingPrivate::Resolve(SeenPawns);
}

TArray<APawn*> UMySensingComponent::GetClosePawns() const
{
	return MySensingPrivate::Resolve(ClosePawns);
}

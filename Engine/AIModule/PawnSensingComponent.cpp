/*
 * Keeps a one-shot timer going and, when it fires with something listening, tests candidate pawns
 * one at a time against the sensor actor. OnTimer arms the timer again after the pass, and all
 * starts and stops go through SetTimer and its single handle. UpdateAISensing picks the pawns and
 * SensePawn takes one through cheap filters, then range and cone, then a trace, ending in at most
 * one broadcast. The sensor is looked up through GetSensorActor at each use, so a controller that
 * changes pawns senses from the new one.
 */
#include "PawnSensingComponent.h"

#include "CollisionQueryParams.h"
#include "Components/PawnNoiseEmitterComponent.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "TimerManager.h"

UPawnSensingComponent::UPawnSensingComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bEnableSensingUpdates = true;
	bOnlySensePlayers = true;
	bSeePawns = true;
	bHearNoises = true;
	// Without this flag the engine does not call InitializeComponent, and the cosine would stay at
	// the value computed here.
	bWantsInitializeComponent = true;
	PeripheralVisionCosine = FMath::Cos(FMath::DegreesToRadians(PeripheralVisionAngle));
}

// Property values set on an instance or in a Blueprint arrive after the constructor has run, so
// the cosine is computed again from the final angle.
void UPawnSensingComponent::InitializeComponent()
{
	Super::InitializeComponent();
	SetPeripheralVisionAngle(PeripheralVisionAngle);
}

void UPawnSensingComponent::BeginPlay()
{
	Super::BeginPlay();
	SetSensingUpdatesEnabled(bEnableSensingUpdates);
}

void UPawnSensingComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	SetTimer(0.f);
	Super::EndPlay(EndPlayReason);
}

// The flag is stored even when the interval is 0 or less and no timer starts; a later
// SetSensingInterval with a positive value then starts it.
void UPawnSensingComponent::SetSensingUpdatesEnabled(const bool bEnabled)
{
	bEnableSensingUpdates = bEnabled;
	SetTimer(bEnabled && SensingInterval > 0.f ? SensingInterval : 0.f);
}

void UPawnSensingComponent::SetSensingInterval(const float NewSensingInterval)
{
	// An unchanged interval leaves the running timer alone, so setting the same value repeatedly
	// does not keep pushing the next pass back.
	if (SensingInterval == NewSensingInterval)
	{
		return;
	}
	SensingInterval = NewSensingInterval;
	if (bEnableSensingUpdates)
	{
		SetTimer(SensingInterval);
	}
}

// The view cone test reads only the cosine, so the angle has to change through here for the two to
// stay in step. An angle of 60 degrees gives a cosine of 0.5.
void UPawnSensingComponent::SetPeripheralVisionAngle(const float NewPeripheralVisionAngle)
{
	PeripheralVisionAngle = NewPeripheralVisionAngle;
	PeripheralVisionCosine = FMath::Cos(FMath::DegreesToRadians(PeripheralVisionAngle));
}

void UPawnSensingComponent::SetTimer(const float TimeDelay)
{
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	if (TimeDelay > 0.f)
	{
		// Not looping: OnTimer sets the next one itself, with the interval as it is by then.
		// Setting a timer on the same handle replaces the pending one, so two never run side by
		// side.
		World->GetTimerManager().SetTimer(TimerHandle_OnTimer, this, &UPawnSensingComponent::OnTimer, TimeDelay, false);
	}
	else
	{
		World->GetTimerManager().ClearTimer(TimerHandle_OnTimer);
	}
}

void UPawnSensingComponent::OnTimer()
{
	if (GetOwner() == nullptr || GetWorld() == nullptr)
	{
		return;
	}
	// With no delegate bound the pass is skipped but the timer goes on, so a listener bound later
	// is served from the next firing.
	if (bEnableSensingUpdates && CanSenseAnything())
	{
		UpdateAISensing();
	}
	// The flag is read a second time because a handler called during the pass may have switched
	// sensing off; arming the timer regardless would undo that.
	if (bEnableSensingUpdates)
	{
		SetTimer(SensingInterval);
	}
}

AActor* UPawnSensingComponent::GetSensorActor() const
{
	AActor* Owner = GetOwner();
	if (const AController* Controller = Cast<AController>(Owner))
	{
		return Controller->GetPawn();
	}
	return Owner;
}

bool UPawnSensingComponent::CanSenseAnything() const
{
	return (bHearNoises && OnHearNoise.IsBound()) || (bSeePawns && OnSeePawn.IsBound());
}

void UPawnSensingComponent::UpdateAISensing()
{
	const UWorld* World = GetWorld();
	// A controller without a pawn has no sensor, so this pass does nothing; OnTimer still arms the
	// next one.
	if (World == nullptr || GetSensorActor() == nullptr)
	{
		return;
	}
	if (bOnlySensePlayers)
	{
		// The pawns are gathered before any is sensed, because the handlers SensePawn calls may
		// change the list of controllers. They are held weakly as a handler may also destroy a
		// pawn still waiting its turn.
		TArray<TWeakObjectPtr<APawn>, TInlineAllocator<4>> Pawns;
		for (FConstPlayerControllerIterator It = World->GetPlayerControllerIterator(); It; ++It)
		{
			const APlayerController* PlayerController = It->Get();
			if (APawn* Pawn = PlayerController != nullptr ? PlayerController->GetPawn() : nullptr)
			{
				Pawns.Add(Pawn);
			}
		}
		for (const TWeakObjectPtr<APawn>& Weak : Pawns)
		{
			APawn* Pawn = Weak.Get();
			if (Pawn != nullptr && !IsSensorActor(Pawn))
			{
				SensePawn(*Pawn);
			}
		}
		return;
	}
	for (TActorIterator<APawn> It(World); It; ++It)
	{
		if (!IsSensorActor(*It))
		{
			SensePawn(**It);
		}
	}
}

void UPawnSensingComponent::SensePawn(APawn& Pawn)
{
	bool bSeen = false;
	bool bFailedLineOfSight = false;
	if (bSeePawns && ShouldCheckVisibilityOf(&Pawn) && CouldSeePawn(&Pawn, true))
	{
		if (HasLineOfSightTo(&Pawn))
		{
			BroadcastOnSeePawn(Pawn);
			bSeen = true;
		}
		else
		{
			bFailedLineOfSight = true;
		}
	}
	// A seen pawn is not also reported as heard. The binding is tested here too, since
	// CanSenseAnything lets a pass run when only OnSeePawn is bound.
	if (bSeen || !bHearNoises || !OnHearNoise.IsBound())
	{
		return;
	}
	const UPawnNoiseEmitterComponent* Emitter = Pawn.GetPawnNoiseEmitterComponent();
	if (Emitter == nullptr || !ShouldCheckAudibilityOf(&Pawn))
	{
		return;
	}
	// A local noise is placed at the pawn, the spot the sight trace just failed to reach, so that
	// result is passed on and saves a second trace. A remote noise lies elsewhere and passes
	// false, so it gets its own trace. The local noise wins when both would be heard.
	if (IsNoiseRelevant(Pawn, *Emitter, true) && CanHear(Pawn.GetActorLocation(), Emitter->GetLastNoiseVolume(true), bFailedLineOfSight))
	{
		BroadcastOnHearLocalNoise(Pawn, Pawn.GetActorLocation(), Emitter->GetLastNoiseVolume(true));
	}
	else if (IsNoiseRelevant(Pawn, *Emitter, false) && CanHear(Emitter->LastRemoteNoisePosition, Emitter->GetLastNoiseVolume(false), false))
	{
		BroadcastOnHearRemoteNoise(Pawn, Emitter->LastRemoteNoisePosition, Emitter->GetLastNoiseVolume(false));
	}
}

bool UPawnSensingComponent::ShouldCheckVisibilityOf(APawn* Pawn) const
{
	if (Pawn == nullptr || (bOnlySensePlayers && !Pawn->IsPlayerControlled()))
	{
		return false;
	}
	return !Pawn->IsHidden();
}

bool UPawnSensingComponent::CouldSeePawn(const APawn* Other, bool bMaySkipChecks) const
{
	if (Other == nullptr || GetSensorActor() == nullptr)
	{
		return false;
	}
	const FVector SensorLocation = GetSensorLocation();
	const FVector SelfToOther = Other->GetActorLocation() - SensorLocation;
	const double DistSq = SelfToOther.SizeSquared();
	if (DistSq > FMath::Square(double(SightRadius)))
	{
		return false;
	}
	if (bMaySkipChecks)
	{
		// Far pawns are looked at less often than near ones.
		const double R = double(FMath::Rand()) / double(FMath::RandMax);
		// R lies between 0 and 1, so pawns within 0.4 of SightRadius always pass. With a radius of
		// 5000, a pawn 4000 away passes when R is at most 2000 / 4000, about every second time.
		if (R * R * DistSq > FMath::Square(0.4 * SightRadius))
		{
			return false;
		}
	}
	// The rotation is wrapped in a lambda so that it is only fetched when the cone test needs it.
	return IsInViewCone(SelfToOther, DistSq, [this] { return GetSensorRotation().Vector(); });
}

bool UPawnSensingComponent::ShouldCheckAudibilityOf(APawn* Pawn) const
{
	return Pawn != nullptr && (!bOnlySensePlayers || Pawn->IsPlayerControlled());
}

bool UPawnSensingComponent::CanHear(const FVector& NoiseLoc, float Loudness, bool bFailedLOS) const
{
	const UWorld* World = GetWorld();
	if (Loudness <= 0.f || GetOwner() == nullptr || World == nullptr)
	{
		return false;
	}
	const FVector SensorLocation = GetSensorLocation();
	// Dividing by the squared loudness turns the distance into that of a noise of loudness 1. With
	// the default thresholds, loudness 0.5 at 1000 counts as 2000: past 1400 but within 2800, so
	// the trace decides. The check above keeps the divisor from being zero.
	const double DistSq = (SensorLocation - NoiseLoc).SizeSquared() / FMath::Square(double(Loudness));
	if (DistSq <= FMath::Square(double(HearingThreshold)))
	{
		return true;
	}
	if (bFailedLOS || DistSq > FMath::Square(double(LOSHearingThreshold)))
	{
		return false;
	}
	FCollisionQueryParams Params(SCENE_QUERY_STAT(CanHear), true, GetOwner());
	// When the owner is a controller, its pawn is a separate actor around the start of the trace
	// and could block it.
	Params.AddIgnoredActor(GetSensorActor());
	return !World->LineTraceTestByChannel(SensorLocation, NoiseLoc, ECC_Visibility, Params);
}

FVector UPawnSensingComponent::GetSensorLocation() const
{
	const AActor* Sensor = GetSensorActor();
	return Sensor != nullptr ? Sensor->GetActorLocation() : FVector::ZeroVector;
}

FRotator UPawnSensingComponent::GetSensorRotation() const
{
	const AActor* Sensor = GetSensorActor();
	return Sensor != nullptr ? Sensor->GetActorRotation() : FRotator::ZeroRotator;
}

bool UPawnSensingComponent::HasLineOfSightTo(const AActor* Other) const
{
	if (Other == nullptr)
	{
		return false;
	}
	if (const AController* Controller = Cast<AController>(GetOwner()))
	{
		return Controller->LineOfSightTo(Other);
	}
	const UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return false;
	}
	FCollisionQueryParams Params(SCENE_QUERY_STAT(PawnSensingLineOfSight), true, GetOwner());
	// The trace ends inside the target, whose own collision would otherwise count as an obstacle.
	Params.AddIgnoredActor(Other);
	return !World->LineTraceTestByChannel(GetSensorLocation(), Other->GetActorLocation(), ECC_Visibility, Params);
}

bool UPawnSensingComponent::IsNoiseRelevant(const APawn& /*Pawn*/, const UPawnNoiseEmitterComponent& NoiseEmitterComponent, bool bSourceWithinNoiseEmitter) const
{
	const UWorld* World = GetWorld();
	// A noise exactly at the age limit still counts. With an age limit longer than the sensing
	// interval, as in the defaults, the same noise can be reported by more than one pass.
	return World != nullptr && World->TimeSince(NoiseEmitterComponent.GetLastNoiseTime(bSourceWithinNoiseEmitter)) <= HearingMaxSoundAge;
}

void UPawnSensingComponent::BroadcastOnSeePawn(APawn& Pawn)
{
	OnSeePawn.Broadcast(&Pawn);
}

void UPawnSensingComponent::BroadcastOnHearLocalNoise(APawn& Instigator, const FVector& Location, float Volume)
{
	OnHearNoise.Broadcast(&Instigator, Location, Volume);
}

// Shares OnHearNoise with local noises, so a listener gets the place and volume but not which kind
// it was.
void UPawnSensingComponent::BroadcastOnHearRemoteNoise(APawn& Instigator, const FVector& Location, float Volume)
{
	OnHearNoise.Broadcast(&Instigator, Location, Volume);
}

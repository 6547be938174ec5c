/*
 * Keeps two gates that throw decisions consult: a flag closed by a reported throw and reopened by
 * a timer, and a cache of sphere overlaps keyed by target. A decision that finds no fresh entry
 * queues an overlap and is told to wait; the completion callback finds the entry by its trace
 * handle and fills it, and a later decision reads it. Throw reports arrive only from controllers
 * announced by the aggressive activity manager, whose events are bound in BeginPlay.
 */
#include "AI/AIGrenadesManager.h"

#include "AI/AIAggressiveActivityManager.h"
#include "AI/AIGrenadeThrowControlComponent.h"
#include "AI/AIManager.h"
#include "AI/PawnFunctionLibrary.h"
#include "AIController.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"
#include "Weapons/Damage/MyDamageType.h"
#include "Weapons/Projectiles/Grenade.h"

namespace AIGrenadesManagerPrivate
{
const FName TestTag(TEXT("AIThrowGrenadeTest"));
}

UAIGrenadesManager::UAIGrenadesManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	bWantsInitializeComponent = true;
}

void UAIGrenadesManager::InitializeComponent()
{
	Super::InitializeComponent();
	// Bound to the manager as an object: no completion reaches a manager that is gone.
	OverlapCompletedDelegate.BindUObject(this, &UAIGrenadesManager::OnGrenadeTestOverlapCompleted);
}

void UAIGrenadesManager::BeginPlay()
{
	Super::BeginPlay();
	if (UAIAggressiveActivityManager* Aggressive = UPawnFunctionLibrary::GetAIAggressiveActivityManager(this))
	{
		Aggressive->OnAggressiveMemberAdded.AddUniqueDynamic(this, &UAIGrenadesManager::OnAggressiveMemberAdded);
		Aggressive->OnAggressiveMemberRemoved.AddUniqueDynamic(this, &UAIGrenadesManager::OnAggressiveMemberRemoved);
	}
}

void UAIGrenadesManager::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(GlobalCooldownTimer);
	}
	Super::EndPlay(EndPlayReason);
}

void UAIGrenadesManager::OnAggressiveMemberAdded(AAIController* AIController)
{
	if (UAIGrenadeThrowControlComponent* Throws = GetComponentByNameOrClass<UAIGrenadeThrowControlComponent>(AIController))
	{
		// The unique binding keeps a controller that is announced twice from reporting each throw
		// twice.
		Throws->OnAIGrenadeThrown.AddUniqueDynamic(this, &UAIGrenadesManager::OnAIGrenadeThrown);
	}
}

void UAIGrenadesManager::OnAggressiveMemberRemoved(AAIController* AIController)
{
	if (UAIGrenadeThrowControlComponent* Throws = GetComponentByNameOrClass<UAIGrenadeThrowControlComponent>(AIController))
	{
		Throws->OnAIGrenadeThrown.RemoveDynamic(this, &UAIGrenadesManager::OnAIGrenadeThrown);
	}
}

void UAIGrenadesManager::OnAIGrenadeThrown(UAIGrenadeThrowControlComponent* AIGrenadeThrowControlComponent)
{
	LastThrower = AIGrenadeThrowControlComponent;
	bGrenadeThrowAvailable = false;
	if (UWorld* World = GetWorld())
	{
		// Setting a timer on a handle already in use replaces the old one, so a throw during the
		// cooldown restarts the full time: with 5 seconds, throws at 0 and 3 reopen the gate at 8.
		World->GetTimerManager().SetTimer(GlobalCooldownTimer, FTimerDelegate::CreateUObject(this, &UAIGrenadesManager::OnGlobalCooldownFinished),
			GlobalGrenadeThrowingCooldown, false);
	}
}

void UAIGrenadesManager::OnGlobalCooldownFinished()
{
	bGrenadeThrowAvailable = true;
	GlobalCooldownTimer.Invalidate();
}

uint8 UAIGrenadesManager::GetGrenadeThrowTestResult(AActor* Target, AGrenade* Grenade, AActor* Thrower, float RangeMultiplier)
{
	const UWorld* World = GetWorld();
	if (!Target || !World)
	{
		return TestPending;
	}
	// The key is the target alone, so all throwers aiming at it share one result, measured with
	// the grenade and multiplier of whoever queued it.
	FGrenadeTestResult& Result = GrenadeTestResults.FindOrAdd(Target);
	// A result never completed counts as expired, so the first decision on a target only queues.
	if (Result.TestTime <= 0.0 || World->GetTimeSeconds() - Result.TestTime > GrenadeTestValidtyTime)
	{
		// Allows one overlap in flight per target; otherwise each decision made while waiting
		// would queue another.
		if (!Result.PendingTestHandle.IsValid())
		{
			RequestGrenadeThrowTest(Target, Grenade, Result, RangeMultiplier);
		}
		return TestPending;
	}
	const APawn* ThrowerPawn = Cast<APawn>(Thrower);
	const AAIManager* AIManager = UPawnFunctionLibrary::GetAIManager(World);
	// Attitude and health are read now, not when the overlap ran, so an ally that has died since
	// then no longer blocks the throw.
	for (const FOverlapResult& Overlap : Result.OverlapResults)
	{
		const AActor* Actor = Overlap.GetActor();
		if (!ThrowerPawn || !Actor || !AIManager || AIManager->GetTeamAttitude(ThrowerPawn, Actor) != ETeamAttitude::Friendly)
		{
			continue;
		}
		const UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(Actor);
		if (Health && Health->IsAlive())
		{
			return TestHurtsAlly;
		}
	}
	return TestSafe;
}

void UAIGrenadesManager::RequestGrenadeThrowTest(AActor* Target, AGrenade* Grenade, FGrenadeTestResult& Result, float RangeMultiplier)
{
	UWorld* World = GetWorld();
	// Returning here or below leaves the pending handle invalid, so the next decision tries to
	// queue the test again.
	if (!Target || !Grenade || !World)
	{
		return;
	}
	// Takes the larger radius, whichever field holds it: 200 and 400 with a multiplier of 2 give a
	// sphere of 800.
	const float Radius = FMath::Max(Grenade->DamageParams.InnerRadius, Grenade->DamageParams.OuterRadius) * RangeMultiplier;
	// DamageType names a class, so its channel is read from the class default object without
	// creating an instance.
	const UMyDamageType* DamageType = Grenade->DamageType ? Grenade->DamageType->GetDefaultObject<UMyDamageType>() : nullptr;
	if (!DamageType)
	{
		return;
	}
	if (!OverlapCompletedDelegate.IsBound())
	{
		OverlapCompletedDelegate.BindUObject(this, &UAIGrenadesManager::OnGrenadeTestOverlapCompleted);
	}
	const USceneComponent* Root = Target->GetRootComponent();
	const FVector Location = Root ? Root->GetComponentLocation() : FVector::ZeroVector;
	FCollisionResponseParams Response;
	// The query itself blocks every channel, which leaves the outcome to each component's own
	// response to the damage channel.
	Response.CollisionResponse.SetAllChannels(ECR_Block);
	Result.PendingTestHandle = World->AsyncOverlapByChannel(Location, FQuat::Identity, DamageType->RadialDamageChannel, FCollisionShape::MakeSphere(Radius),
		FCollisionQueryParams(AIGrenadesManagerPrivate::TestTag, false), Response, &OverlapCompletedDelegate);
	Result.Radius = Radius;
}

void UAIGrenadesManager::OnGrenadeTestOverlapCompleted(const FTraceHandle& Handle, FOverlapDatum& OverlapData)
{
	// The completion carries only the trace handle, not the target, so the entries are searched
	// for the one waiting on it.
	for (TPair<TWeakObjectPtr<AActor>, FGrenadeTestResult>& Pair : GrenadeTestResults)
	{
		FGrenadeTestResult& Result = Pair.Value;
		if (Result.PendingTestHandle.IsValid() && Result.PendingTestHandle == Handle)
		{
			const UWorld* World = GetWorld();
			// The age counts from completion, not from the request. Without a world, 0 marks the
			// entry as never completed.
			Result.TestTime = World ? World->GetTimeSeconds() : 0.0;
			Result.OverlapResults = OverlapData.OutOverlaps;
			Result.PendingTestHandle.Invalidate();
			return;
		}
	}
}

const FGrenadeTestResult* UAIGrenadesManager::FindTestResult(const AActor* Target) const
{
	// The cast only satisfies the key type; the actor is not modified. The result is null for an
	// untested target, and the pointer should not be kept, since adding entries can move the map's
	// storage.
	return GrenadeTestResults.Find(TWeakObjectPtr<AActor>(const_cast<AActor*>(Target)));
}

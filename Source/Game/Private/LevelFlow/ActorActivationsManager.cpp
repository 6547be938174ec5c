/*
 * Activation components register here and queue requests; every tick first drains the activation
 * queue, then the deactivation queue, then runs the automatic checks over a slice of the
 * registered components. All three loops take their budget from ComputeCountForFrame and keep a
 * cursor between frames, so a long list is worked through over several ticks. Entries are weak
 * pointers, and one whose component is gone is dropped when its turn comes. Calls made on a
 * component may change these lists, so the loops read the list size again at each step.
 */
#include "LevelFlow/ActorActivationsManager.h"

#include "AI/PawnFunctionLibrary.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/MeshComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/Actor.h"
#include "Kismet/GameplayStatics.h"
#include "SceneView.h"

UActorActivationsManager::UActorActivationsManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The budgets are scaled by the frame's delta time, so an interval of 0 (tick every frame)
	// spreads the work most evenly.
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
	PrimaryComponentTick.TickInterval = 0.f;
	CachedLevelParams = DefaultActivationOptimizationParams;
}

// Adds without looking for an earlier entry, so a component registered twice is checked twice per
// round; UnregisterComponent removes every copy.
void UActorActivationsManager::RegisterComponent(UGameplayActivationComponent* Component)
{
	RegisteredComponents.Add(Component);
}

// Also clears both queues, so no request outlives the registration. The cursors stay where they
// are, because the loops wrap them to the current size before indexing.
void UActorActivationsManager::UnregisterComponent(UGameplayActivationComponent* Component)
{
	RegisteredComponents.RemoveAll([Component](const TWeakObjectPtr<UGameplayActivationComponent>& Entry) { return Entry.Get() == Component; });
	CancelPendingActivation(Component);
	CancelPendingDeactivation(Component);
}

// The request only runs from a later DrainQueue, and the reason travels as an int32 that is cast
// back there. Repeated requests are kept as separate entries until performed or cancelled.
void UActorActivationsManager::RequestActivation(UGameplayActivationComponent* Component, EActivationReason Reason)
{
	PendingActivations.Add({Component, int32(Reason)});
}

void UActorActivationsManager::RequestDeactivation(UGameplayActivationComponent* Component, EActivationReason Reason)
{
	PendingDeactivations.Add({Component, int32(Reason)});
}

void UActorActivationsManager::CancelPendingActivation(UGameplayActivationComponent* Component)
{
	PendingActivations.RemoveAll([Component](const FRequest& Request) { return Request.Component.Get() == Component; });
}

void UActorActivationsManager::CancelPendingDeactivation(UGameplayActivationComponent* Component)
{
	PendingDeactivations.RemoveAll([Component](const FRequest& Request) { return Request.Component.Get() == Component; });
}

// With 50 entries, an interval of 0.1 and a 0.016 s frame, 500 per second gives 8 entries. Seven
// entries at 0.5 give 14 per second and 0.22 per frame, which is raised to 1, so short lists go
// round faster than the interval asks.
int32 UActorActivationsManager::ComputeCountForFrame(int32 Num, float Interval, int32 Max, float DeltaSeconds)
{
	float PerSecond = float(Num);
	// An interval of zero or less skips the division, which makes Num itself the rate per second.
	if (Interval > 0.f)
	{
		PerSecond = PerSecond / Interval;
	}
	const int32 Truncated = int32(PerSecond);
	int32 Count = int32(float(Truncated) * DeltaSeconds);
	Count = FMath::Min(Count, Max);
	Count = FMath::Max(Count, 1);
	// This last limit comes after the minimum of one, so an empty list yields 0 rather than 1.
	return FMath::Min(Count, Num);
}

void UActorActivationsManager::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// The queues go before the checks, so a request queued by an automatic check waits for the
	// next tick at the earliest.
	DrainQueue(PendingActivations, ActivationCursor, ActivationsInterval, MaxActivationsPerformedInOneFrame, DeltaTime, true);
	DrainQueue(PendingDeactivations, DeactivationCursor, DeactivationsInterval, MaxDeactivationsPerformedInOneFrame, DeltaTime, false);
	ProcessAutomaticChecks(DeltaTime);
}

void UActorActivationsManager::DrainQueue(TArray<FRequest>& Queue, int32& Cursor, float Interval, int32 Max, float DeltaSeconds, bool bActivation)
{
	const int32 Count = ComputeCountForFrame(Queue.Num(), Interval, Max, DeltaSeconds);
	for (int32 Done = 0; Done < Count && Queue.Num() > 0; ++Done)
	{
		// Steps first and wraps to the present size, which keeps the index valid even when the
		// previous call shortened the queue.
		Cursor = (Cursor + 1) % Queue.Num();
		// Taken out before it runs: a listener that queues or cancels meanwhile moves the others.
		const FRequest Request = Queue[Cursor];
		Queue.RemoveAt(Cursor);
		// The removal moved the next entry into this slot, so stepping back keeps it from being
		// skipped. After index 0 the cursor rests at -1, and the next step brings it to 0 again.
		--Cursor;
		UGameplayActivationComponent* Component = Request.Component.Get();
		if (!Component)
		{
			continue;
		}
		const EActivationReason Reason = EActivationReason(Request.Reason);
		if (bActivation)
		{
			Component->PerformActivation(Reason);
		}
		else
		{
			Component->PerformDeactivation(Reason);
		}
	}
}

// Looks the table up only when the level name changes; edits to the table or the defaults during a
// level are not picked up while the cached name still matches.
FLevelActivationOptimizationParams UActorActivationsManager::GetCurrentLevelParams()
{
	const FString LevelName = UGameplayStatics::GetCurrentLevelName(this, true);
	if (LevelName.Equals(CachedLevelName, ESearchCase::IgnoreCase))
	{
		return CachedLevelParams;
	}
	FLevelActivationOptimizationParams Params = DefaultActivationOptimizationParams;
	const UDataTable* Table = ActivationOptimizationValuesDataTable;
	// The row type is checked before FindRow reads the row as activation params; a missing or
	// different table falls back to the defaults.
	if (Table && Table->GetRowStruct() && Table->GetRowStruct()->IsChildOf(FLevelActivationOptimizationParams::StaticStruct()) && !LevelName.IsEmpty())
	{
		if (const FLevelActivationOptimizationParams* Row = Table->FindRow<FLevelActivationOptimizationParams>(FName(*LevelName), FString(), false))
		{
			Params = *Row;
		}
	}
	CachedLevelName = LevelName;
	CachedLevelParams = Params;
	return Params;
}

void UActorActivationsManager::ProcessAutomaticChecks(float DeltaSeconds)
{
	// Fetched again whenever the weak pointer has gone stale, for example after the controller was
	// replaced.
	if (!PlayerController.IsValid())
	{
		PlayerController = UGlobalFunctionLibrary::GetMyPlayerController(this, 0);
	}
	const FLevelActivationOptimizationParams Params = GetCurrentLevelParams();
	// Squared once per pass, so each check compares squared distances without a square root: 5000
	// becomes 25,000,000.
	PassDistanceSquared = Params.DistanceCullingToPlayer * Params.DistanceCullingToPlayer;
	PassViewportDistanceSquared = Params.MinViewportCullingDistance * Params.MinViewportCullingDistance;
	// The camera moves between ticks, so each pass starts without a frustum and builds one only if
	// a check asks for it.
	bPassFrustumBuilt = false;
	bPassHasFrustum = false;
	const int32 Count = ComputeCountForFrame(RegisteredComponents.Num(), AutomaticActivationChecksInterval, MaxAutomaticActivationChecksPerformedInOneFrame, DeltaSeconds);
	for (int32 Done = 0; Done < Count && RegisteredComponents.Num() > 0; ++Done)
	{
		AutomaticCheckCursor = (AutomaticCheckCursor + 1) % RegisteredComponents.Num();
		const TWeakObjectPtr<UGameplayActivationComponent> Entry = RegisteredComponents[AutomaticCheckCursor];
		if (CheckAutomaticActivation(Entry))
		{
			// The check may have changed the list: drop this entry wherever it stands now.
			const int32 Index = RegisteredComponents.IndexOfByPredicate([&Entry](const TWeakObjectPtr<UGameplayActivationComponent>& Other)
			{
				return Other.HasSameIndexAndSerialNumber(Entry);
			});
			if (Index != INDEX_NONE)
			{
				RegisteredComponents.RemoveAt(Index);
				// Removing at or before the cursor shifts the following entries down by one, so
				// the cursor moves back with them and none is passed over.
				if (Index <= AutomaticCheckCursor)
				{
					--AutomaticCheckCursor;
				}
			}
		}
	}
	bPassFrustumBuilt = false;
	bPassHasFrustum = false;
}

const FConvexVolume* UActorActivationsManager::GetViewFrustum()
{
	if (!bPassFrustumBuilt)
	{
		// Set before the attempt, so a pass without a viewport or view fails once and does not try
		// again for every component.
		bPassFrustumBuilt = true;
		const APlayerController* Player = PlayerController.Get();
		ULocalPlayer* LocalPlayer = Player ? Player->GetLocalPlayer() : nullptr;
		UGameViewportClient* ViewportClient = LocalPlayer ? LocalPlayer->ViewportClient.Get() : nullptr;
		if (ViewportClient && ViewportClient->Viewport)
		{
			FSceneViewFamilyContext ViewFamily(FSceneViewFamily::ConstructionValues(ViewportClient->Viewport).SetRealtimeUpdate(true));
			FVector ViewLocation;
			FRotator ViewRotation;
			if (const FSceneView* View = LocalPlayer->CalcSceneView(&ViewFamily, ViewLocation, ViewRotation, ViewportClient->Viewport))
			{
				PassFrustum = View->ViewFrustum;
				bPassHasFrustum = true;
			}
		}
	}
	return bPassHasFrustum ? &PassFrustum : nullptr;
}

// Distance is tested first, then the view, and a component that passes both is switched on if its
// owner is inactive. Without a player camera neither test applies, so the owner counts as wanted.
bool UActorActivationsManager::CheckAutomaticActivation(const TWeakObjectPtr<UGameplayActivationComponent>& Entry)
{
	UGameplayActivationComponent* Component = Entry.Get();
	if (!Component)
	{
		return true;
	}
	// A component that accepts the automatic reason in neither direction stays registered, as that
	// may change by a later round.
	if (!Component->CanDeactivateWithReason(EActivationReason::Automatic) && !Component->CanActivateWithReason(EActivationReason::Automatic))
	{
		return false;
	}
	const APlayerController* Player = PlayerController.Get();
	if (Player && Player->PlayerCameraManager)
	{
		const FVector Delta = Player->PlayerCameraManager->GetCameraLocation() - Component->GetOwnerLocation();
		// Height is left out: an actor 3000 away in X and 4000 in Y gives 25,000,000 at any
		// height, which just reaches a 5000 threshold and is culled.
		const float DistanceSquared = float(Delta.X * Delta.X + Delta.Y * Delta.Y);
		const FActivationOptimizationParams& Params = Component->OptimizationParams;
		if (Params.bDistanceCulling && DistanceSquared >= PassDistanceSquared)
		{
			if (Component->IsOwnerActive())
			{
				Component->DeactivateOwnerWithReason(EActivationReason::Automatic, false);
			}
			return false;
		}
		if (Params.bViewportCulling && DistanceSquared >= PassViewportDistanceSquared)
		{
			const AActor* Owner = Component->GetOwner();
			// The sphere tested against the view comes from the main mesh, else any mesh
			// component, else the root component.
			const USceneComponent* Bounded = UPawnFunctionLibrary::GetMainMesh(Owner);
			if (!Bounded && Owner)
			{
				Bounded = Owner->FindComponentByClass<UMeshComponent>();
			}
			if (!Bounded && Owner)
			{
				Bounded = Owner->GetRootComponent();
			}
			const FConvexVolume* Frustum = Bounded ? GetViewFrustum() : nullptr;
			// Without a frustum the actor counts as visible, so a missing view never switches
			// anything off.
			if (Frustum && !Frustum->IntersectSphere(Bounded->Bounds.Origin, Bounded->Bounds.SphereRadius))
			{
				if (Component->IsOwnerActive())
				{
					Component->DeactivateOwnerWithReason(EActivationReason::Automatic, false);
				}
				return false;
			}
		}
	}
	if (!Component->IsOwnerActive())
	{
		Component->ActivateOwnerWithReason(EActivationReason::Automatic, bPerformInstantActivationsForAutomaticOptimizations);
	}
	return false;
}

void UActorActivationsManager::OnActivatedActor(AActor* /*Actor*/)
{
}

void UActorActivationsManager::OnDeactivatedActor(AActor* /*Actor*/)
{
}

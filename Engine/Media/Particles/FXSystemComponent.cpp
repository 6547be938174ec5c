/*
 * Runs an effect as a timed state: Activate resets the clock and flags, TickComponent advances it,
 * and Complete ends it. bRunning and bDeactivating hold the state of the run. PoolingMethod
 * decides what follows completion: a return to the world's pool, a wait for ReleaseToPool or, with
 * None, destruction if bAutoDestroy is set. Derived classes supply the template, the parameter
 * naming and the finish event through virtual calls.
 */
#include "Particles/FXSystemComponent.h"

#include "Engine/EngineTypes.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Particles/FXSystemAsset.h"

DEFINE_LOG_CATEGORY_STATIC(LogFXSystem, Log, All);

UFXSystemComponent::UFXSystemComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bAutoDestroy(false)
{
	// Runs on game time: stops while paused and follows time dilation.
	PrimaryComponentTick.bCanEverTick = true;
	// An idle effect needs no tick; Complete switches it off again after a run.
	PrimaryComponentTick.bStartWithTickEnabled = false;
	PrimaryComponentTick.TickGroup = TG_DuringPhysics;
	bAutoActivate = true;
	bCanEverAffectNavigation = false;
}

void UFXSystemComponent::Activate(bool bReset)
{
	if (!GetFXSystemAsset())
	{
		UE_LOG(LogFXSystem, Verbose, TEXT("%s: no template to activate."), *GetReadableName());
		return;
	}
	// Without bReset an active component is left alone, even one that is already deactivating; a
	// reset restarts the clock and cancels the deactivation.
	if (bReset || !IsActive())
	{
		ElapsedTime = 0.0f;
		bRunning = true;
		bDeactivating = false;
		Super::Activate(true);
	}
}

void UFXSystemComponent::Deactivate()
{
	if (bRunning && !bDeactivating)
	{
		// Just marks the run; the next tick completes it, so finish listeners are not called from
		// here.
		bDeactivating = true;
	}
}

void UFXSystemComponent::ActivateSystem(bool /*bFlagAsJustAttached*/)
{
	Activate(true);
}

void UFXSystemComponent::DeactivateSystem()
{
	Deactivate();
}

void UFXSystemComponent::DeactivateImmediate()
{
	if (bRunning)
	{
		// Completes inside this call, so listeners run, and the component may be pooled or
		// destroyed, before it returns.
		Complete();
	}
}

bool UFXSystemComponent::HasCompleted() const
{
	return !bRunning;
}

void UFXSystemComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	// Advances the run and ends it when its duration is over or a deactivation has run out.
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!bRunning)
	{
		return;
	}
	ElapsedTime += DeltaTime;
	const UFXSystemAsset* Asset = GetFXSystemAsset();
	// With a Duration of 1.0 and ticks of 0.4 seconds the run ends on the third tick, at 1.2. A
	// looping template never ends by time.
	const bool bDurationOver = Asset && !Asset->IsLooping() && ElapsedTime >= Asset->GetDuration();
	if (bDeactivating || bDurationOver || !Asset)
	{
		Complete();
	}
}

void UFXSystemComponent::Complete()
{
	// The state is cleared before the broadcasts, so a listener can start a new run and the
	// bRunning test below can recognise it.
	bRunning = false;
	bDeactivating = false;
	SetComponentTickEnabled(false);
	SetActiveFlag(false);
	OnComponentDeactivated.Broadcast(this);

	BroadcastSystemFinished();
	// A listener may have started a new run or destroyed the component.
	if (bRunning || !IsValid(this) || IsBeingDestroyed())
	{
		return;
	}

	if (PoolingMethod == EPSCPoolMethod::AutoRelease || PoolingMethod == EPSCPoolMethod::ManualRelease_OnComplete)
	{
		if (FWorldPSCPool* Pool = FWorldPSCPool::Get(GetWorld()))
		{
			if (Pool->Reclaim(this, GetFXSystemAsset()))
			{
				// Marks the component as handed back, so a later ReleaseToPool does nothing.
				PoolingMethod = EPSCPoolMethod::FreeInPool;
				return;
			}
		}
	}
	// Pooled components are excluded here, because their lifetime belongs to the pool or to
	// whoever releases them.
	if (bAutoDestroy && PoolingMethod == EPSCPoolMethod::None)
	{
		DestroyComponent();
	}
}

void UFXSystemComponent::ReleaseToPool()
{
	if (PoolingMethod != EPSCPoolMethod::ManualRelease)
	{
		// A repeated release is accepted silently; None and AutoRelease get a warning.
		if (PoolingMethod != EPSCPoolMethod::FreeInPool && PoolingMethod != EPSCPoolMethod::ManualRelease_OnComplete)
		{
			UE_LOG(LogFXSystem, Warning, TEXT("ReleaseToPool on %s, which is not a manually released pooled component."), *GetReadableName());
		}
		return;
	}
	if (HasCompleted())
	{
		FWorldPSCPool* Pool = FWorldPSCPool::Get(GetWorld());
		if (Pool && Pool->Reclaim(this, GetFXSystemAsset()))
		{
			PoolingMethod = EPSCPoolMethod::FreeInPool;
		}
		return;
	}
	// Still running: the release is remembered, and Complete gives the component to the pool when
	// the run ends.
	PoolingMethod = EPSCPoolMethod::ManualRelease_OnComplete;
}

void UFXSystemComponent::OnAttachParentOwnerDestroyed(AActor* DestroyedActor)
{
	// Bound once per attachment; a later attachment to another actor ignores the old one.
	const USceneComponent* Parent = GetAttachParent();
	if (!Parent || Parent->GetOwner() != DestroyedActor)
	{
		return;
	}
	// Detached first, keeping its place in the world, so that completion deals with a component no
	// longer tied to the dying actor.
	DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	if (bRunning)
	{
		Complete();
	}
}

void UFXSystemComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	// The pool must drop its entry before the component goes, or it could hand out a destroyed
	// one.
	if (PoolingMethod != EPSCPoolMethod::None)
	{
		if (FWorldPSCPool* Pool = FWorldPSCPool::Get(GetWorld()))
		{
			Pool->Remove(this, GetFXSystemAsset());
		}
	}
	Super::OnComponentDestroyed(bDestroyingHierarchy);
}

void UFXSystemComponent::OnTemplateChanged()
{
	// An idle component just keeps the new template until it is activated. If the template became
	// null, Activate returns early and the next tick ends the run.
	if (bRunning)
	{
		Activate(true);
	}
}

void UFXSystemComponent::ClearParameters()
{
	FloatParameters.Reset();
	VectorParameters.Reset();
	ColorParameters.Reset();
	BoolParameters.Reset();
	IntParameters.Reset();
}

// ---- User parameters ----

namespace FXSystemComponentPrivate
{
template<typename ValueType>
bool FindParameter(const TMap<FName, ValueType>& Parameters, FName Name, ValueType& Out)
{
	// Out is written on success only, so a caller can preset a fallback value.
	if (const ValueType* Found = Parameters.Find(Name))
	{
		Out = *Found;
		return true;
	}
	return false;
}
}

void UFXSystemComponent::SetFloatParameter(FName ParameterName, float Param)
{
	// Setters and getters normalize the name the same way, so every spelling of a parameter meets
	// at one key. Each value type has its own map, and setting a name again replaces its value.
	FloatParameters.Add(NormalizeParameterName(ParameterName), Param);
}

void UFXSystemComponent::SetVectorParameter(FName ParameterName, FVector Param)
{
	VectorParameters.Add(NormalizeParameterName(ParameterName), Param);
}

void UFXSystemComponent::SetColorParameter(FName ParameterName, FLinearColor Param)
{
	ColorParameters.Add(NormalizeParameterName(ParameterName), Param);
}

void UFXSystemComponent::SetBoolParameter(FName ParameterName, bool Param)
{
	BoolParameters.Add(NormalizeParameterName(ParameterName), Param);
}

void UFXSystemComponent::SetIntParameter(FName ParameterName, int32 Param)
{
	IntParameters.Add(NormalizeParameterName(ParameterName), Param);
}

bool UFXSystemComponent::GetFloatParameter(FName ParameterName, float& OutFloat) const
{
	return FXSystemComponentPrivate::FindParameter(FloatParameters, NormalizeParameterName(ParameterName), OutFloat);
}

bool UFXSystemComponent::GetVectorParameter(FName ParameterName, FVector& OutVector) const
{
	return FXSystemComponentPrivate::FindParameter(VectorParameters, NormalizeParameterName(ParameterName), OutVector);
}

bool UFXSystemComponent::GetColorParameter(FName ParameterName, FLinearColor& OutColor) const
{
	return FXSystemComponentPrivate::FindParameter(ColorParameters, NormalizeParameterName(ParameterName), OutColor);
}

bool UFXSystemComponent::GetBoolParameter(FName ParameterName, bool& OutBool) const
{
	return FXSystemComponentPrivate::FindParameter(BoolParameters, NormalizeParameterName(ParameterName), OutBool);
}

bool UFXSystemComponent::GetIntParameter(FName ParameterName, int32& OutInt) const
{
	return FXSystemComponentPrivate::FindParameter(IntParameters, NormalizeParameterName(ParameterName), OutInt);
}

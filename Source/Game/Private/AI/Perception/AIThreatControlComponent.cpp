/*
 * Follows the manager's broadcasts while a pawn is possessed and turns them into one current
 * threat. Gaining a pawn binds the handlers and caches the blackboard and the pawn's action
 * components; the handlers then maintain KnownThreats, and the tick chooses from that list.
 * SetCurrentThreat acts on a change of choice, so a pawn that stays in the same threat is not
 * interrupted again every frame.
 */
#include "AI/Perception/AIThreatControlComponent.h"

#include "AI/AICommonActionInterface.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AIThreatComponent.h"
#include "AI/Perception/AIThreatsManager.h"
#include "AIController.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "GameFramework/Pawn.h"
#include "Navigation/PathFollowingComponent.h"

namespace AIThreatControlComponentPrivate
{
const FName InThreatAreaKey(TEXT("InThreatArea"));
const FName ThreatLocationKey(TEXT("ThreatLocation"));
}

UAIThreatControlComponent::UAIThreatControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// Without this flag the engine does not call InitializeComponent, and the possession handler
	// would stay unbound.
	bWantsInitializeComponent = true;
}

void UAIThreatControlComponent::InitializeComponent()
{
	Super::InitializeComponent();
	if (AController* Controller = Cast<AController>(GetOwner()))
	{
		Controller->OnPossessedPawnChanged.AddUniqueDynamic(this, &UAIThreatControlComponent::OnPossessed);
	}
	const AAIController* AIController = Cast<AAIController>(GetOwner());
	PathFollowing = AIController ? AIController->GetPathFollowingComponent() : nullptr;
	ThreatsManager = UPawnFunctionLibrary::GetAIThreatsManager(GetWorld());
}

void UAIThreatControlComponent::UninitializeComponent()
{
	Super::UninitializeComponent();
	if (AController* Controller = Cast<AController>(GetOwner()))
	{
		Controller->OnPossessedPawnChanged.RemoveDynamic(this, &UAIThreatControlComponent::OnPossessed);
	}
	ListenToManager(false);
}

// Old bindings are dropped before new ones are made, so calling this twice with true still leaves
// one binding per event.
void UAIThreatControlComponent::ListenToManager(bool bListen)
{
	UAIThreatsManager* Manager = ThreatsManager.Get();
	if (!Manager)
	{
		return;
	}
	Manager->OnThreatAdded.Remove(AddedHandle);
	Manager->OnThreatRemoved.Remove(RemovedHandle);
	AddedHandle.Reset();
	RemovedHandle.Reset();
	if (bListen)
	{
		AddedHandle = Manager->OnThreatAdded.AddUObject(this, &UAIThreatControlComponent::OnNewThreatAdded);
		RemovedHandle = Manager->OnThreatRemoved.AddUObject(this, &UAIThreatControlComponent::OnThreatRemoved);
	}
}

void UAIThreatControlComponent::OnPossessed(APawn* OldPawn, APawn* NewPawn)
{
	ControlledPawn = NewPawn;
	if (OldPawn && !NewPawn)
	{
		ListenToManager(false);
	}
	else if (!OldPawn && NewPawn)
	{
		if (!ThreatsManager.IsValid())
		{
			// The game state may come after the controller.
			ThreatsManager = UPawnFunctionLibrary::GetAIThreatsManager(GetWorld());
		}
		ListenToManager(true);
		const AAIController* AIController = Cast<AAIController>(GetOwner());
		// Null when the controller has no blackboard at this moment; the blackboard writes are
		// then skipped.
		Blackboard = AIController ? AIController->GetBlackboardComponent() : nullptr;
		CommonActionComponents.Reset();
		for (UActorComponent* Component : GetAICommonActionComponents(NewPawn))
		{
			CommonActionComponents.Add(Component);
		}
	}
}

void UAIThreatControlComponent::OnNewThreatAdded(UAIThreatComponent* Threat)
{
	const APawn* Pawn = ControlledPawn.Get();
	// A dynamic threat is kept wherever the pawn is, even with no pawn. A static one of radius 50
	// is kept if the pawn is 40 away at this moment, not if it is 60 away.
	if (Threat && ((Pawn && Threat->IsLocationInThreat(Pawn->GetActorLocation())) || Threat->IsDynamicThreat()))
	{
		KnownThreats.Add(Threat);
	}
}

void UAIThreatControlComponent::OnThreatRemoved(UAIThreatComponent* Threat)
{
	KnownThreats.RemoveAll([Threat](const TWeakObjectPtr<UAIThreatComponent>& Entry) { return Entry.Get() == Threat; });
	// The tick returns early on an empty list, so the flag has to be lowered here. While other
	// threats remain, the next tick chooses among them or clears the flag itself.
	if (KnownThreats.Num() == 0 && CurrentThreat.IsValid())
	{
		CurrentThreat = nullptr;
		if (UBlackboardComponent* BB = Blackboard.Get())
		{
			BB->SetValueAsBool(AIThreatControlComponentPrivate::InThreatAreaKey, false);
		}
	}
}

void UAIThreatControlComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	const APawn* Pawn = ControlledPawn.Get();
	if (KnownThreats.Num() == 0 || !Pawn)
	{
		return;
	}
	const FVector PawnLocation = Pawn->GetActorLocation();
	UAIThreatComponent* Nearest = nullptr;
	// Starts so high that the first threat containing the pawn wins; after that a tie keeps the
	// earlier entry.
	double NearestDistSq = 3.4028235e38;
	for (const TWeakObjectPtr<UAIThreatComponent>& Entry : KnownThreats)
	{
		UAIThreatComponent* Threat = Entry.Get();
		if (!Threat || !Threat->IsLocationInThreat(PawnLocation))
		{
			continue;
		}
		const double DistSq = FVector::DistSquared(PawnLocation, Threat->GetThreatLocation());
		if (DistSq < NearestDistSq)
		{
			NearestDistSq = DistSq;
			Nearest = Threat;
		}
	}
	// Null when the pawn stands in none of the known threats, which lowers the flag.
	SetCurrentThreat(Nearest);
}

void UAIThreatControlComponent::SetCurrentThreat(UAIThreatComponent* Threat)
{
	using namespace AIThreatControlComponentPrivate;
	if (CurrentThreat.Get() == Threat)
	{
		return;
	}
	// Stored before the calls below, so code they trigger already gets the new threat from
	// GetCurrentThreat.
	CurrentThreat = Threat;
	UBlackboardComponent* BB = Blackboard.Get();
	if (Threat)
	{
		UPathFollowingComponent* Path = PathFollowing.Get();
		const UAIThreatsManager* Manager = ThreatsManager.Get();
		// HasValidPath comes before Last(), which needs at least one point. The end of the path is
		// tested against all registered threats, including those this component does not keep:
		// fleeing one threat into another is aborted too.
		if (Path && Manager && Path->HasValidPath() && Manager->IsLocationInAnyThreat(Path->GetPath()->GetPathPoints().Last().Location))
		{
			const UObject* Instigator = Threat->GetOwner() ? static_cast<const UObject*>(Threat->GetOwner()) : Threat;
			Path->AbortMove(*Instigator, FPathFollowingResultFlags::UserAbort, FAIRequestID::CurrentRequest);
		}
		if (BB)
		{
			// Written before the flag below, so a behaviour tree that wakes on InThreatArea finds
			// the matching location.
			BB->SetValueAsVector(ThreatLocationKey, Threat->GetThreatLocation());
		}
		for (const TWeakObjectPtr<UActorComponent>& Entry : CommonActionComponents)
		{
			IAICommonActionInterface* Action = Cast<IAICommonActionInterface>(Entry.Get());
			if (Action && Action->IsActionActive())
			{
				Action->InterruptAction(true);
			}
		}
	}
	if (BB)
	{
		BB->SetValueAsBool(InThreatAreaKey, Threat != nullptr);
	}
}

/*
 * Feeds ring queries for a group's targets through a queue of heap-allocated requests. The head
 * stays in the queue while its query is pending and is popped in EQSFinished, so GetTargetActor
 * can name its target meanwhile. With a behavior tree, ProcessQueue only raises the blackboard
 * flag and the tree reports back; without one it starts the environment query here, and
 * OnQueryFinished passes the positions to the same EQSFinished. NumQueued has to follow each
 * enqueue and dequeue, because InvalidateQueries uses it as its loop bound.
 */
#include "AI/AIGroupLeaderController.h"

#include "AI/AIGroupLeader.h"
#include "AI/AINames.h"
#include "AI/CircleManagerComponent.h"
#include "AI/LeaderTargetInfo.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Engine/World.h"
#include "EnvironmentQuery/EnvQuery.h"
#include "EnvironmentQuery/EnvQueryManager.h"
#include "EnvironmentQuery/EnvQueryRequest.h"

AAIGroupLeaderController::AAIGroupLeaderController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	BehaviorTreeComponent = CreateDefaultSubobject<UBehaviorTreeComponent>(TEXT("BehaviorTree"));
	// AAIController::RunBehaviorTree looks for a behavior tree component in BrainComponent, so
	// setting it here makes the tree run on this subobject instead of a newly created one.
	BrainComponent = BehaviorTreeComponent;
}

AAIGroupLeaderController::~AAIGroupLeaderController()
{
	// The queue holds raw owning pointers. EndPlay drains it too, so this loop finds work only
	// when requests are left after it or EndPlay did not run.
	FLeaderQueryRequest* Request = nullptr;
	while (QueryRequests.Dequeue(Request))
	{
		delete Request;
	}
}

void AAIGroupLeaderController::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	const UWorld* World = GetWorld();
	if (!World || !World->IsGameWorld())
	{
		return;
	}
	if (BehaviorTreeAsset)
	{
		if (BlackboardAsset)
		{
			// Must come before RunBehaviorTree, which sets up the blackboard from the tree asset's
			// own BlackboardAsset.
			BehaviorTreeAsset->BlackboardAsset = BlackboardAsset;
		}
		RunBehaviorTree(BehaviorTreeAsset);
	}
	else if (BlackboardAsset)
	{
		// A leader without a tree still keeps its values (a crowd's area, its state).
		UBlackboardComponent* Board = nullptr;
		UseBlackboard(BlackboardAsset, Board);
	}
	// Comes last because the blackboard component exists only after the steps above; an earlier
	// write would find no board and be lost.
	SetHasRequest(false);
}

void AAIGroupLeaderController::OnUnPossess()
{
	if (BehaviorTreeComponent && BehaviorTreeComponent->IsRunning())
	{
		BehaviorTreeComponent->StopTree(EBTStopMode::Safe);
	}
	Super::OnUnPossess();
}

void AAIGroupLeaderController::SetHasRequest(bool bValue)
{
	if (UBlackboardComponent* Board = GetBlackboardComponent())
	{
		Board->SetValueAsBool(AINames::HasEQSRequest(), bValue);
	}
}

void AAIGroupLeaderController::RequestNewQuery(FLeaderQueryRequest* Request)
{
	if (!Request)
	{
		return;
	}
	// Read before enqueuing. With an empty queue the new request becomes the head and is started
	// now; with one already waiting it just joins the end, and EQSFinished moves the queue on.
	const bool bWasEmpty = QueryRequests.IsEmpty();
	QueryRequests.Enqueue(Request);
	++NumQueued;
	if (bWasEmpty)
	{
		ProcessQueue();
	}
}

void AAIGroupLeaderController::RequestNewQuery(const TSharedPtr<FLeaderTargetInfo>& Record)
{
	if (!Record.IsValid())
	{
		return;
	}
	FLeaderQueryRequest* Request = new FLeaderQueryRequest();
	Request->Target = Record->Target;
	Request->Record = Record;
	RequestNewQuery(Request);
}

void AAIGroupLeaderController::InvalidateQueries(const AActor* Target)
{
	// Walk the queue once round, keeping the order.
	const int32 Count = NumQueued;
	// Count is fixed beforehand because each pass puts its request back: A, B, C becomes B, C, A,
	// then C, A, B, then A, B, C. The pending head therefore ends up as head again, and only its
	// flag tells EQSFinished to discard the result.
	for (int32 Index = 0; Index < Count; ++Index)
	{
		FLeaderQueryRequest* Request = nullptr;
		QueryRequests.Dequeue(Request);
		if (Request->Target.Get() == Target || !Request->Target.IsValid())
		{
			Request->bIsValid = false;
		}
		QueryRequests.Enqueue(Request);
	}
}

void AAIGroupLeaderController::DestroyHead()
{
	FLeaderQueryRequest* Request = nullptr;
	if (QueryRequests.Dequeue(Request))
	{
		--NumQueued;
		if (Request->Record.IsValid() && Request->Record->bUpdateInProgress && !Request->bIsValid)
		{
			// The ring may be asked for again.
			Request->Record->bUpdateInProgress = false;
		}
		delete Request;
	}
}

void AAIGroupLeaderController::ProcessQueue()
{
	// Drops unusable heads until one can be served, then returns with that one still queued.
	while (FLeaderQueryRequest** Head = QueryRequests.Peek())
	{
		FLeaderQueryRequest* Request = *Head;
		// A target that is gone counts as a cleared flag: its query would have no context.
		if (Request->bIsValid && Request->Target.IsValid())
		{
			SetHasRequest(true);
			if (!BehaviorTreeAsset && !bQueryRunning)
			{
				bQueryRunning = true;
				if (!RunCircleQuery(Request->Target.Get()))
				{
					bQueryRunning = false;
					// Cleared before DestroyHead, which releases the record's bUpdateInProgress
					// only for a request flagged invalid.
					Request->bIsValid = false;
					DestroyHead();
					continue;
				}
			}
			bQueryRunning = true;
			return;
		}
		DestroyHead();
	}
}

AActor* AAIGroupLeaderController::GetTargetActor() const
{
	FLeaderQueryRequest* const* Head = const_cast<TQueue<FLeaderQueryRequest*, EQueueMode::Spsc>&>(QueryRequests).Peek();
	return Head ? (*Head)->Target.Get() : nullptr;
}

bool AAIGroupLeaderController::RunCircleQuery(AActor* Target)
{
	const AAIGroupLeader* Leader = Cast<AAIGroupLeader>(GetPawn());
	if (!Leader || !Leader->EnvQuery || !Target)
	{
		return false;
	}
	// The ring is built round the target: it is the query's querier.
	RunningQueryId = FEnvQueryRequest(Leader->EnvQuery, Target)
		.SetWorldOverride(GetWorld())
		.Execute(EEnvQueryRunMode::AllMatching, FQueryFinishedSignature::CreateUObject(this, &AAIGroupLeaderController::OnQueryFinished));
	// Execute gives INDEX_NONE when the query could not be started; ProcessQueue then drops the
	// request and tries the next.
	return RunningQueryId != INDEX_NONE;
}

void AAIGroupLeaderController::OnQueryFinished(TSharedPtr<FEnvQueryResult> Result)
{
	// Reset before EQSFinished, which may start the next query and store its id here; a later
	// reset would wipe that id and EndPlay could not abort the query.
	RunningQueryId = INDEX_NONE;
	TArray<FVector> Positions;
	if (Result.IsValid() && Result->IsSuccessful())
	{
		Positions.Reserve(Result->Items.Num());
		for (int32 Index = 0; Index < Result->Items.Num(); ++Index)
		{
			Positions.Add(Result->GetItemAsLocation(Index));
		}
	}
	// A failed query is reported too, with no positions, so that its request still leaves the
	// queue.
	EQSFinished(Positions);
}

void AAIGroupLeaderController::EQSFinished(const TArray<FVector>& Positions)
{
	// Cleared first, since ProcessQueue below starts a query for a treeless leader only while none
	// is running.
	bQueryRunning = false;
	FLeaderQueryRequest** Head = QueryRequests.Peek();
	// A tree can still report after its last request was dropped; the empty queue then lowers the
	// flag.
	if (!Head)
	{
		SetHasRequest(false);
		return;
	}
	FLeaderQueryRequest* Request = *Head;
	QueryRequests.Pop();
	--NumQueued;
	// Held here until applied: a target removed meanwhile keeps its record until now.
	const TSharedPtr<FLeaderTargetInfo> Record = Request->Record;
	// Worked out before the delete, as it reads the request.
	const bool bApply = Request->bIsValid && Request->Target.IsValid() && Record.IsValid();
	delete Request;
	if (Record.IsValid())
	{
		Record->bUpdateInProgress = false;
	}
	if (!bApply)
	{
		// A tree keeps asking while "HasEQSRequest" stays; without one the next request runs here.
		if (!BehaviorTreeAsset)
		{
			ProcessQueue();
			if (QueryRequests.IsEmpty())
			{
				SetHasRequest(false);
			}
		}
		return;
	}
	const AAIGroupLeader* Leader = Cast<AAIGroupLeader>(GetPawn());
	if (Leader && Leader->bUseCircleComponent && Leader->CircleManagerComponent)
	{
		Leader->CircleManagerComponent->ApplyQueryResult(Positions, *Record);
	}
	if (!QueryRequests.IsEmpty())
	{
		ProcessQueue();
	}
	else
	{
		SetHasRequest(false);
	}
}

void AAIGroupLeaderController::SetCrowdLeaderState(ECrowdAIStates NewState)
{
	// The blackboard key is written only on a change of state.
	if (NewState == CrowdLeaderState)
	{
		return;
	}
	CrowdLeaderState = NewState;
	if (UBlackboardComponent* Board = GetBlackboardComponent())
	{
		Board->SetValueAsEnum(AINames::LeaderAIState(), uint8(NewState));
	}
}

void AAIGroupLeaderController::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	if (RunningQueryId != INDEX_NONE)
	{
		if (UEnvQueryManager* Manager = UEnvQueryManager::GetCurrent(GetWorld()))
		{
			Manager->AbortQuery(RunningQueryId);
		}
	}
	// Frees what is still waiting and resets the count, so the destructor finds an empty queue.
	FLeaderQueryRequest* Request = nullptr;
	while (QueryRequests.Dequeue(Request))
	{
		delete Request;
	}
	NumQueued = 0;
	bQueryRunning = false;
	RunningQueryId = INDEX_NONE;
	Super::EndPlay(EndPlayReason);
}

/*
 * Runs one group from its Tick: it moves to the members, delivers at most one queued request, then
 * ages the members' events and turns at most one due event into a request. PrepareRequest fills in
 * the answer, from the target list or the circle manager, and Deliver hands it to a pawn or its
 * controller. Targets are counted by reports, and each removal also stops the queries and replaces
 * the current target where needed. Members, targets and requests are held by weak pointers, and
 * delivery may make members leave, so loops that call out work on copies.
 */
#include "AI/AIGroupLeader.h"

#include "AI/AIAlertComponent.h"
#include "AI/AIGroupActorInterface.h"
#include "AI/AIGroupLeaderController.h"
#include "AI/BaseAIController.h"
#include "AI/CircleManagerComponent.h"
#include "AI/GroupBeginAttackManagerComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Controller.h"
#include "Interaction/PivotComponent.h"

namespace AIGroupLeaderPrivate
{
// A target without a health component does not count as alive here: the group hands out fighters.
bool IsAliveTarget(const AActor* Target)
{
	const UHealthComponent* Health = Target ? Target->FindComponentByClass<UHealthComponent>() : nullptr;
	return Health && Health->IsAlive();
}

FVector RootLocation(const AActor* Actor)
{
	const USceneComponent* Root = Actor ? Actor->GetRootComponent() : nullptr;
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}

// The C library draw of the group: an index below Num.
int32 RandomIndex(int32 Num)
{
	// The mask keeps the draw within 0 to 32767 whatever the platform's range, so R runs from 0 to
	// 1 inclusive. With Num 4, R = 1 gives 4, which the clamp turns into 3. Num has to be above 0,
	// as zero would give -1; the callers check for empty lists first.
	const float R = float(FMath::Rand() & 0x7fff) / 32767.f;
	return FMath::Min(int32(R * float(Num)), Num - 1);
}
}

AAIGroupLeader::AAIGroupLeader(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	PivotComponent = CreateDefaultSubobject<UPivotComponent>(TEXT("RootComponent"));
	SetRootComponent(PivotComponent);
	CircleManagerComponent = CreateDefaultSubobject<UCircleManagerComponent>(TEXT("CircleManager"));
	BeginAttackManager = CreateDefaultSubobject<UGroupBeginAttackManagerComponent>(TEXT("BeginAttackManager"));
	AIControllerClass = AAIGroupLeaderController::StaticClass();
	// Placed and spawned leaders alike get their controller without an explicit Possess;
	// RemoveTarget reaches the running queries through it.
	AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
	// The first component is a hue in degrees, so each leader draws a random, fully saturated
	// colour.
	DebugColor = FLinearColor(FMath::FRand() * 360.f, 1.f, 1.f).HSVToLinearRGB().ToFColor(true);
}

void AAIGroupLeader::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// Requests run before events, so an event that falls due now is answered on the next tick at
	// the earliest. With a delay of 0.5 and ticks of 0.25, ticks one and two count it down to 0,
	// tick three queues the request and tick four can answer it.
	UpdateLocation();
	ProcessRequests();
	ProcessMemberEvents(DeltaSeconds);
}

bool AAIGroupLeader::IsMember(const APawn* Pawn) const
{
	return Pawn && Members.Contains(TWeakObjectPtr<APawn>(const_cast<APawn*>(Pawn)));
}

void AAIGroupLeader::RegisterMember(APawn* Pawn)
{
	if (!Pawn)
	{
		return;
	}
	// Members is a set, so registering a pawn again adds no second entry, though the attack
	// manager is told each time.
	Members.Add(Pawn);
	if (BeginAttackManager)
	{
		BeginAttackManager->RegisterWaitingMember(Pawn);
	}
}

void AAIGroupLeader::UnregisterMember(APawn* Pawn)
{
	// The target counts are not touched here; the member has to withdraw its own targets before it
	// unregisters, as LeaveGroup does.
	Members.Remove(Pawn);
	for (auto* Node = MemberEvents.GetHead(); Node;)
	{
		// The next node is read first because RemoveNode frees the current one.
		auto* Next = Node->GetNextNode();
		if (Node->GetValue().Pawn.Get() == Pawn)
		{
			MemberEvents.RemoveNode(Node);
		}
		Node = Next;
	}
	for (auto* Node = Requests.Requests.GetHead(); Node;)
	{
		auto* Next = Node->GetNextNode();
		const FAIGroupRequest& Request = Node->GetValue();
		if (Request.Sender.Get() == Pawn || Request.Recipient.Get() == Pawn)
		{
			Requests.Requests.RemoveNode(Node);
		}
		Node = Next;
	}
	if (Members.IsEmpty())
	{
		// Destroy does not end a Tick already under way: a member may leave during a delivery, and
		// event processing still follows. Emptying both queues leaves it nothing to work on.
		MemberEvents.Empty();
		Requests.Requests.Empty();
		Destroy();
	}
}

FLeaderTargetInfo& AAIGroupLeader::AddTarget(AActor* Target)
{
	// Records live on the heap behind shared pointers, so the returned reference survives growth
	// of the map; it lasts until the record is removed.
	TSharedPtr<FLeaderTargetInfo>& Record = Targets.FindOrAdd(Target);
	if (!Record.IsValid())
	{
		Record = MakeShared<FLeaderTargetInfo>();
		Record->Target = Target;
	}
	// Calls are counted, not callers: a member that reports a target twice has to remove it twice.
	++Record->Count;
	CurrentTarget = Target;
	return *Record;
}

void AAIGroupLeader::RemoveTarget(AActor* Target, bool bForce, APawn* Requester)
{
	const TSharedPtr<FLeaderTargetInfo>* Found = Targets.Find(Target);
	if (!Found || !Found->IsValid())
	{
		return;
	}
	// Removing the map entry below may free this record, so it must not be used after that point.
	FLeaderTargetInfo& Record = **Found;
	if (Record.Count > 0)
	{
		--Record.Count;
	}
	// The requester's parked requests go even if other members keep the target in the list.
	if (Record.bUpdateInProgress && Requester)
	{
		Record.PendingRequests.RemoveAll([Requester](const FAIGroupRequest& Request) { return Request.Sender.Get() == Requester; });
	}
	if (Record.Count > 0 && !bForce)
	{
		return;
	}
	// A running circle query holds its own reference: the record lives until the query ends.
	Targets.Remove(Target);
	if (AAIGroupLeaderController* LeaderController = Cast<AAIGroupLeaderController>(GetController()))
	{
		LeaderController->InvalidateQueries(Target);
	}
	// The target has already left the map, so it cannot be picked as its own replacement.
	if (CurrentTarget.Get() == Target)
	{
		CurrentTarget = GetAnyAliveTarget();
	}
	// Listeners are told last, when the list and the current target no longer hold the removed
	// one.
	OnLeaderRemovesTarget.Broadcast(Target, this);
}

void AAIGroupLeader::ProcessTargetDestroy(AActor* Target)
{
	RemoveTarget(Target, true, nullptr);
}

FLeaderTargetInfo* AAIGroupLeader::FindTargetInfo(const AActor* Target) const
{
	// The cast only fits the map's key type; the target is not changed. The raw pointer returned
	// is good while the target stays listed, so code that must outlast a removal takes
	// FindTargetRecord instead.
	const TSharedPtr<FLeaderTargetInfo>* Found = Targets.Find(TWeakObjectPtr<AActor>(const_cast<AActor*>(Target)));
	return Found ? Found->Get() : nullptr;
}

TSharedPtr<FLeaderTargetInfo> AAIGroupLeader::FindTargetRecord(const AActor* Target) const
{
	const TSharedPtr<FLeaderTargetInfo>* Found = Targets.Find(TWeakObjectPtr<AActor>(const_cast<AActor*>(Target)));
	return Found ? *Found : nullptr;
}

FLeaderTargetInfo* AAIGroupLeader::FindTargetCircleData(const AController* Controller) const
{
	const UAITargetsComponent* TargetsComponent = GetComponentByNameOrClass<UAITargetsComponent>(Controller);
	const APawn* Target = TargetsComponent ? TargetsComponent->GetTargetCharacter() : nullptr;
	return Target ? FindTargetInfo(Target) : nullptr;
}

AAIController* AAIGroupLeader::GetLeaderController() const
{
	return Cast<AAIController>(GetController());
}

AActor* AAIGroupLeader::GetAnyAliveTarget() const
{
	if (Targets.IsEmpty())
	{
		return nullptr;
	}
	// From a random start to the end of the list only, as the group has always picked.
	const int32 Start = AIGroupLeaderPrivate::RandomIndex(Targets.Num());
	// Entries before Start are not revisited. With three targets of which only the first is alive,
	// a Start of 0 finds it while 1 or 2 returns null, so null does not prove that no target is
	// alive.
	int32 Index = 0;
	for (const TPair<TWeakObjectPtr<AActor>, TSharedPtr<FLeaderTargetInfo>>& Pair : Targets)
	{
		if (Index++ < Start)
		{
			continue;
		}
		AActor* Target = Pair.Key.Get();
		if (Target && AIGroupLeaderPrivate::IsAliveTarget(Target))
		{
			return Target;
		}
	}
	return nullptr;
}

AActor* AAIGroupLeader::GetTargetFromMembers(APawn* Requester) const
{
	// Members are drawn from this copy without being put back, so each is tried at most once and
	// the loop ends.
	TArray<APawn*> Remaining;
	for (const TWeakObjectPtr<APawn>& Member : Members)
	{
		Remaining.Add(Member.Get());
	}
	while (!Remaining.IsEmpty())
	{
		const int32 Index = AIGroupLeaderPrivate::RandomIndex(Remaining.Num());
		const APawn* Member = Remaining[Index];
		Remaining.RemoveAt(Index);
		if (!Member || Member == Requester)
		{
			continue;
		}
		const UAITargetsComponent* TargetsComponent = GetComponentByNameOrClass<UAITargetsComponent>(Member->GetController());
		if (!TargetsComponent || TargetsComponent->GetNumTargets() == 0 || !TargetsComponent->SimpleIsTargetVisible())
		{
			continue;
		}
		APawn* Target = TargetsComponent->GetTargetCharacter();
		if (AIGroupLeaderPrivate::IsAliveTarget(Target))
		{
			return Target;
		}
	}
	return nullptr;
}

void AAIGroupLeader::AlertGroupMembers(APawn* Alerter, APawn* Instigator, bool bWithInstigator)
{
	// The current target follows Instigator before the checks, so null clears it. Targets is left
	// alone, and an alert therefore adds no report that someone would have to take back.
	CurrentTarget = Instigator;
	if (!Instigator || !AIGroupLeaderPrivate::IsAliveTarget(Instigator))
	{
		return;
	}
	// The loop runs over a copy because an alerted member may leave the group and change the set.
	for (const TWeakObjectPtr<APawn>& Member : Members.Array())
	{
		APawn* Pawn = Member.Get();
		ABaseAIController* Controller = Pawn && Pawn != Alerter ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
		if (UAIAlertComponent* Alert = Controller ? Controller->AIAlertComponent.Get() : nullptr)
		{
			Alert->AlertController(Controller, Instigator, bWithInstigator);
		}
	}
}

void AAIGroupLeader::AddMemberRequest(APawn* Sender, const FAIGroupMessage& Payload, APawn* Recipient)
{
	FAIGroupRequest Request;
	Request.Sender = Sender;
	// A recipient outside the group becomes null, which ProcessRequests reads as every member but
	// the sender.
	Request.Recipient = IsMember(Recipient) ? Recipient : nullptr;
	// The payload's own type, so an answer reaches its members as the kind it is.
	Request.Type = Payload.Type;
	// The request may be delivered after the caller's message is gone, so it carries a payload of
	// its own.
	Request.Payload = FAIGroupRequest::CopyPayload(&Payload);
	Requests.Requests.AddTail(MoveTemp(Request));
}

void AAIGroupLeader::ReportMemberEvent(APawn* Member, EAIGroupMessageType Kind, float Delay)
{
	FMemberEvent Event;
	Event.Pawn = Member;
	Event.Kind = Kind;
	Event.Delay = Delay;
	MemberEvents.AddHead(Event);
}

bool AAIGroupLeader::PrepareRequest(FAIGroupRequest& Request)
{
	// A member's answer (queued with its payload) goes out as it is.
	if (Request.Payload)
	{
		return Request.Type == Request.Payload->Type;
	}
	switch (Request.Type)
	{
	case EAIGroupMessageType::AnyTarget:
	{
		// The target is chosen when the request is handled, not when the member asked. Naming the
		// sender as recipient keeps the answer from going to the whole group; without a target the
		// request is refused.
		AActor* Target = GetAnyAliveTarget();
		Request.Payload = MakeUnique<FAIGroupMessage>(EAIGroupMessageType::AnyTarget, Target);
		if (!Target)
		{
			return false;
		}
		Request.Recipient = Request.Sender;
		return true;
	}
	case EAIGroupMessageType::FreeSector:
		Request.Payload = MakeUnique<FAIGroupMessageSector>();
		return CircleManagerComponent && CircleManagerComponent->HandleSectorRequest(Request);
	default:
		return false;
	}
}

void AAIGroupLeader::Deliver(APawn* Member, const FAIGroupMessage& Payload) const
{
	if (!Member)
	{
		return;
	}
	// The pawn is asked first and its controller only if the pawn lacks the interface, so a
	// message arrives once.
	IAIGroupActorInterface* Receiver = Cast<IAIGroupActorInterface>(Member);
	if (!Receiver)
	{
		Receiver = Cast<IAIGroupActorInterface>(Member->GetController());
	}
	if (Receiver)
	{
		Receiver->ReceiveGroupMessage(Payload);
	}
}

void AAIGroupLeader::UpdateLocation()
{
	if (Members.IsEmpty())
	{
		return;
	}
	FVector Sum = FVector::ZeroVector;
	const APawn* Only = nullptr;
	for (const TWeakObjectPtr<APawn>& Member : Members)
	{
		Sum += AIGroupLeaderPrivate::RootLocation(Member.Get());
		Only = Member.Get();
	}
	// A lone member would have the leader standing inside it, so the leader goes 200 units ahead:
	// a member at X 100 facing along X puts it at 300. Two members at X 0 and 400 put it at 200.
	if (Members.Num() == 1)
	{
		const FVector Forward = Only ? Only->GetActorForwardVector() : FVector::ZeroVector;
		SetActorLocation(Sum + Forward * 200.0);
	}
	else
	{
		SetActorLocation(Sum / double(Members.Num()));
	}
}

void AAIGroupLeader::ProcessRequests()
{
	while (auto* Head = Requests.Requests.GetHead())
	{
		FAIGroupRequest& Request = Head->GetValue();
		// Refused requests do not use up the tick: if two are refused and the third is accepted,
		// all three leave the queue and one is delivered.
		if (!PrepareRequest(Request))
		{
			Requests.Requests.RemoveNode(Head);
			continue;
		}
		// Taken out before delivery: a receiver may queue new requests or leave the group.
		FAIGroupRequest Prepared = MoveTemp(Request);
		Requests.Requests.RemoveNode(Head);
		APawn* Sender = Prepared.Sender.Get();
		if (!Prepared.Payload)
		{
			return;
		}
		if (APawn* Recipient = Prepared.Recipient.Get())
		{
			// Answers addressed to the asking member reach it too.
			Deliver(Recipient, *Prepared.Payload);
		}
		else
		{
			// A copy again, since receiving a message may make a member leave while the loop runs.
			for (const TWeakObjectPtr<APawn>& Member : Members.Array())
			{
				if (Member.Get() != Sender)
				{
					Deliver(Member.Get(), *Prepared.Payload);
				}
			}
		}
		return;
	}
}

void AAIGroupLeader::ProcessMemberEvents(float DeltaSeconds)
{
	const FMemberEvent* Due = nullptr;
	for (auto* Node = MemberEvents.GetHead(); Node; Node = Node->GetNextNode())
	{
		FMemberEvent& Event = Node->GetValue();
		// The first due event from the head is picked, which is the newest due one, and the rest
		// keep ageing through the branches below. With a step of 0.1, delays of 0.3, 0 and -0.1
		// become 0.2, picked and -0.2; the last one waits for a later tick.
		if (!Due && Event.Delay <= 0.f)
		{
			Due = &Event;
			continue;
		}
		if (!Due && Event.Delay > 0.f)
		{
			Event.Delay -= DeltaSeconds;
		}
		else if (Due)
		{
			Event.Delay -= DeltaSeconds;
		}
	}
	if (!Due)
	{
		return;
	}
	FAIGroupRequest Request;
	Request.Sender = Due->Pawn;
	Request.Type = Due->Kind;
	const TWeakObjectPtr<APawn> DuePawn = Due->Pawn;
	const EAIGroupMessageType DueKind = Due->Kind;
	// Only sender and kind are queued; the payload stays empty, which tells PrepareRequest to work
	// out an answer.
	Requests.Requests.AddTail(MoveTemp(Request));
	// The first event of that pawn and kind from the head goes.
	if (auto* Node = MemberEvents.FindNodeByPredicate([&DuePawn, DueKind](const FMemberEvent& Event) { return Event.Pawn == DuePawn && Event.Kind == DueKind; }))
	{
		MemberEvents.RemoveNode(Node);
	}
}

TArray<AActor*> AAIGroupLeader::GetTargetActors() const
{
	TArray<AActor*> Actors;
	for (const TPair<TWeakObjectPtr<AActor>, TSharedPtr<FLeaderTargetInfo>>& Entry : Targets)
	{
		// Destroyed targets may still hold an entry, so the result can be shorter than
		// GetNumTargets.
		if (AActor* Target = Entry.Key.Get())
		{
			Actors.Add(Target);
		}
	}
	return Actors;
}

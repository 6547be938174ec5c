/*
 * Runs two scripts from one Tick, each with its own delay and its own list. Start fills Users,
 * whose Step counter drives RunStep through a fixed row of cover actions; StartGroup fills
 * Members, which TickMember steers every frame, either into a cover or towards the middle of a
 * sector. Both claim covers through ClaimNearestCover and the shared covers registry. Records hold
 * weak pointers, so a pawn or cover destroyed during the drill reads as null and has to be checked
 * before use. User cover states are logged from a delegate, member states by polling.
 */
#include "Dev/DevCoverDrill.h"

#include "AI/AICircleSectorComponent.h"
#include "AI/AIGroupComponent.h"
#include "AI/AIFightAreaBoundsVolume.h"
#include "AI/BaseAIController.h"
#include "AI/Covers/Cover.h"
#include "AI/FightAreaUserComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "GameFramework/PlayerController.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "Animation/AnimTypes.h"
#include "Characters/AnimNotifies/CoverUpdateStateAnimNotify.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Character.h"
#include "GameFramework/Pawn.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevCoverDrill, Log, All);

namespace DevCoverDrillPrivate
{
const TCHAR* StateName(ECoverActionState State)
{
	const UEnum* Enum = StaticEnum<ECoverActionState>();
	// The text lives in one static buffer, so the returned pointer holds only until the next call.
	// Each log line here uses a single StateName result; two in one line would both show the last
	// state written.
	static FString Name;
	Name = Enum ? Enum->GetNameStringByValue(int64(State)) : FString::FromInt(int32(State));
	return *Name;
}

// What the pawn's animation reports when a cover transition ends.
void FireCoverStateNotify(APawn& Pawn)
{
	ACharacter* Character = Cast<ACharacter>(&Pawn);
	if (!Character || !Character->GetMesh())
	{
		return;
	}
	UCoverUpdateStateAnimNotify* Notify = NewObject<UCoverUpdateStateAnimNotify>();
	Notify->bShouldDeduceNewState = true;
	Notify->Notify(Character->GetMesh(), nullptr, FAnimNotifyEventReference());
}
}

ADevCoverDrill::ADevCoverDrill(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void ADevCoverDrill::ReportRegistry(const TCHAR* Moment) const
{
	const FCoversManager& Covers = FReferencePointsManager::GetCovers();
	UE_LOG(LogDevCoverDrill, Display, TEXT("%.1f s, %s: covers registry %d free, %d occupied, %d in use"), GetWorld()->GetTimeSeconds(), Moment,
		Covers.FreePoints.Num(), Covers.OccupiedPoints.Num(), Covers.ActiveCoverUsers.Num());
}

ACover* ADevCoverDrill::ClaimNearestCover(APawn& Pawn, UCoverComponent& Claimant) const
{
	FCoversManager& Covers = FReferencePointsManager::GetCovers();
	// The nearest free cover, as a claiming task would query it.
	ACover* Nearest = nullptr;
	// Squared distances are enough for ranking: 300 and 400 units compare as 90000 and 160000. The
	// strict comparison keeps the first of two equally near covers.
	double NearestDistance = TNumericLimits<double>::Max();
	for (const TWeakObjectPtr<AReferencePointOnMap>& Point : Covers.FreePoints)
	{
		ACover* Cover = Cast<ACover>(Point.Get());
		const double Distance = Cover ? FVector::DistSquared(Cover->GetActorLocation(), Pawn.GetActorLocation()) : 0.0;
		if (Cover && Distance < NearestDistance)
		{
			Nearest = Cover;
			NearestDistance = Distance;
		}
	}
	if (!Nearest)
	{
		UE_LOG(LogDevCoverDrill, Warning, TEXT("%s finds no free cover"), *Pawn.GetName());
		return nullptr;
	}
	// The claim goes by location, so the registry names the point it gave; anything other than the
	// chosen cover, null included, ends the attempt before the approach is set.
	AReferencePointOnMap* Claimed = Covers.OccupyPointAtLocation(FReferencePointsManager::GetPointLocation(Nearest), &Pawn);
	if (Claimed != Nearest)
	{
		return nullptr;
	}
	Claimant.SetApproachInProgress(true, Nearest);
	UE_LOG(LogDevCoverDrill, Display, TEXT("%s claims %s (%s cover, %d cones)"), *Pawn.GetName(), *Nearest->GetName(),
		Nearest->CoverType == ECoverType::STAND ? TEXT("stand") : TEXT("crouch"), Nearest->GetShootCones().Num());
	return Nearest;
}

void ADevCoverDrill::Start()
{
	ReportRegistry(TEXT("start"));
	for (TActorIterator<APawn> It(GetWorld()); It; ++It)
	{
		APawn* Pawn = *It;
		UCoverComponent* Claimant = Pawn->ActorHasTag(UserTag) ? Pawn->FindComponentByClass<UCoverComponent>() : nullptr;
		if (!Claimant)
		{
			continue;
		}
		// One handler serves all users, and AddUniqueDynamic needs it to be a UFUNCTION. A pawn
		// that then gets no cover stays bound but never enters Users, so the handler logs nothing
		// for it.
		Claimant->OnActionStateChanged.AddUniqueDynamic(this, &ADevCoverDrill::OnActionStateChanged);
		if (ACover* Cover = ClaimNearestCover(*Pawn, *Claimant))
		{
			Users.Add({Pawn, Claimant, Cover});
		}
	}
	ReportRegistry(TEXT("claimed"));
}

// Called once, since Tick sets bGroupStarted beforehand: the player must have a pawn by
// GroupStartDelay, or Members stays empty for the rest of the run.
void ADevCoverDrill::StartGroup()
{
	APlayerController* PlayerController = GetWorld()->GetFirstPlayerController();
	APawn* Player = PlayerController ? PlayerController->GetPawn() : nullptr;
	if (!Player)
	{
		UE_LOG(LogDevCoverDrill, Warning, TEXT("the group finds no player"));
		return;
	}
	UTargetPointComponent* Points = Player->FindComponentByClass<UTargetPointComponent>();
	if (!Points)
	{
		Points = NewObject<UTargetPointComponent>(Player, TEXT("TargetPointComponent"));
		// The list is filled before the component is registered, so it is in place from the start.
		// A player that already has such a component keeps its own list.
		Points->TargetPointsList = PlayerTargetPoints;
		Points->RegisterComponent();
	}
	for (TActorIterator<APawn> It(GetWorld()); It; ++It)
	{
		APawn* Pawn = *It;
		ABaseAIController* Controller = Pawn->ActorHasTag(GroupUserTag) ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
		if (!Controller)
		{
			continue;
		}
		FMember& Member = Members.AddDefaulted_GetRef();
		Member.Pawn = Pawn;
		Member.Claimant = Pawn->FindComponentByClass<UCoverComponent>();
		// Nothing logged yet: the first sector held is told too.
		Member.LoggedSector = FCircleSector(-1.f, -1.f);
		// The name is copied into the lambda, which outlives this iteration. Binding comes before
		// the target and the aggressive state are set, so changes those calls cause are logged;
		// the weak binding to this drill keeps the lambda from running once the drill is gone.
		const FString Name = Pawn->GetName();
		Controller->AIStateComponent->OnAIStateChanged.AddWeakLambda(this, [this, Name](EAIState OldState, EAIState NewState) {
			const UEnum* Enum = StaticEnum<EAIState>();
			UE_LOG(LogDevCoverDrill, Display, TEXT("%.1f s: %s state %s"), GetWorld()->GetTimeSeconds(), *Name,
				Enum ? *Enum->GetNameStringByValue(int64(NewState)) : TEXT("?"));
		});
		// Seeing the player asks the leader for a sector round it.
		Controller->AITargetsComponent->SetNewTarget(Player, true, false, true, false);
		Controller->AIStateComponent->BP_SetAIState(EAIState::AGGRESIVE, true);

		const AAICharacter* Character = Cast<AAICharacter>(Pawn);
		const EAIType Type = Character && Character->AIComponent ? Character->AIComponent->AIParams.AIType : EAIType::Default;
		FVector Point;
		const UEnum* Types = StaticEnum<EAIType>();
		if (Points->GetTargetPointForActor(Pawn, Type, Point))
		{
			const FVector Offset = Point - Player->GetActorLocation();
			UE_LOG(LogDevCoverDrill, Display, TEXT("%s (%s) aims at the player's point %+.0f, %+.0f, %+.0f"), *Name,
				Types ? *Types->GetNameStringByValue(int64(Type)) : TEXT("?"), Offset.X, Offset.Y, Offset.Z);
		}
		else
		{
			UE_LOG(LogDevCoverDrill, Display, TEXT("%s (%s) finds no target point on the player"), *Name, Types ? *Types->GetNameStringByValue(int64(Type)) : TEXT("?"));
		}
	}
	UE_LOG(LogDevCoverDrill, Display, TEXT("%.1f s: a group of %d takes the player as its target"), GetWorld()->GetTimeSeconds(), Members.Num());
	// The first member takes a cover on its way.
	if (!Members.IsEmpty() && Members[0].Claimant.IsValid())
	{
		Members[0].Cover = ClaimNearestCover(*Members[0].Pawn, *Members[0].Claimant);
	}
}

// Relies on TickMember having checked the pawn, the claimant and the cover, and on the member
// having entered its cover; the pointers are used here without tests. CoverStep advances after
// each call, whether or not the step had an effect, so a refused move does not hold the script up.
void ADevCoverDrill::RunCoverStep(FMember& Member, double Now)
{
	APawn* Pawn = Member.Pawn.Get();
	UCoverComponent* Claimant = Member.Claimant.Get();
	const UEnum* Sides = StaticEnum<ECoverDirection>();
	auto SideName = [Sides](ECoverDirection Side) { return Sides ? Sides->GetNameStringByValue(int64(Side)) : FString::FromInt(int32(Side)); };
	switch (Member.CoverStep)
	{
	case 0:
	{
		// A shooting decision picks the side it came in on, then the other one.
		const ECoverDirection From = Claimant->ApproachCoverStyle;
		Claimant->SetShootFromCoverStyle(From);
		Claimant->ChangeSide();
		UE_LOG(LogDevCoverDrill, Display, TEXT("%.1f s: %s changes side in %s: %s to %s"), Now, *Pawn->GetName(), *Member.Cover->GetName(), *SideName(From),
			*SideName(Claimant->ApproachCoverStyle));
		break;
	}
	case 1:
	case 3:
		// Step 1 ends the change begun in step 0, step 3 the one a move may begin with. When the
		// move needed no side change the state differs and step 3 only lets time pass.
		if (Claimant->GetCoverState() == ECoverActionState::CHANGE_SIDE)
		{
			// What the side-change animation reports at its end.
			Claimant->SetChangeSideState();
		}
		break;
	case 2:
	{
		// MovingTo is set only when the request is accepted and a linked cover is known. Otherwise
		// it stays null and TickMember leaves the member standing in its cover.
		const bool bMoves = Claimant->MoveToMostPropperLinkedCoverRequest();
		ACover* Linked = Claimant->GetLinkedCover();
		if (bMoves && Linked)
		{
			Member.MovingTo = Linked;
		}
		UE_LOG(LogDevCoverDrill, Display, TEXT("%.1f s: %s moves from %s to %s%s"), Now, *Pawn->GetName(), *Member.Cover->GetName(),
			bMoves && Linked ? *Linked->GetName() : TEXT("no linked cover"),
			Claimant->GetCoverState() == ECoverActionState::CHANGE_SIDE ? TEXT(", changing side first") : TEXT(""));
		break;
	}
	default:
		break;
	}
	++Member.CoverStep;
	Member.NextCoverStepTime = Now + StepSeconds;
}

// Works in a fixed order: sector, fight areas, then cover. A member with a valid cover returns
// before the sector walk, so the two movements never compete.
void ADevCoverDrill::TickMember(FMember& Member, APawn& Player, double Now)
{
	APawn* Pawn = Member.Pawn.Get();
	const ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
	if (!Controller)
	{
		return;
	}
	const UAICircleSectorComponent* SectorComponent = Controller->AICircleSectorComponent;
	const FCircleSector Sector = SectorComponent->GetCircleSector();
	// NextSectorRequestTime starts at 0, so the first request goes out at once and repeats at most
	// once per StepSeconds.
	if (Sector == FCircleSector(0.f, 360.f) && Now >= Member.NextSectorRequestTime)
	{
		// The whole ring is no sector: ask the leader again, as a sector task of the tree would.
		Member.NextSectorRequestTime = Now + StepSeconds;
		Controller->AIGroupComponent->RequestSectorFromLeader();
	}
	if (!(Sector == Member.LoggedSector))
	{
		Member.LoggedSector = Sector;
		UE_LOG(LogDevCoverDrill, Display, TEXT("%.1f s: %s sector %.0f..%.0f round the player (%s it)"), Now, *Pawn->GetName(), Sector.MinYaw,
			Sector.MaxYaw, SectorComponent->IsInCorrectCircleSector() ? TEXT("in") : TEXT("outside"));
	}
	const UFightAreaUserComponent* Areas = Pawn->FindComponentByClass<UFightAreaUserComponent>();
	const int32 NumAreas = Areas ? Areas->GetActiveFightAreas().Num() : 0;
	if (NumAreas != Member.LoggedAreas)
	{
		Member.LoggedAreas = NumAreas;
		FString Names;
		for (const TWeakObjectPtr<AAIFightAreaBoundsVolume>& Area : Areas->GetActiveFightAreas())
		{
			Names += Names.IsEmpty() ? FString() : FString(TEXT(", "));
			Names += Area.IsValid() ? Area->GetName() : FString(TEXT("?"));
		}
		UE_LOG(LogDevCoverDrill, Display, TEXT("%.1f s: %s fight areas: %s"), Now, *Pawn->GetName(), NumAreas ? *Names : TEXT("none"));
	}

	UCoverComponent* Claimant = Member.Claimant.Get();
	if (Member.Cover.IsValid() && Claimant)
	{
		// The first tick inside the cover fires the notify and sets the timer, so step 0 waits a
		// full StepSeconds. bLoggedInCover is never cleared, which also stops the walk to the
		// first cover.
		if (Claimant->IsInReferencePoint() && !Member.bLoggedInCover)
		{
			Member.bLoggedInCover = true;
			UE_LOG(LogDevCoverDrill, Display, TEXT("%.1f s: %s is in %s"), Now, *Pawn->GetName(), *Member.Cover->GetName());
			DevCoverDrillPrivate::FireCoverStateNotify(*Pawn);
			Member.NextCoverStepTime = Now + StepSeconds;
		}
		else if (Member.bLoggedInCover && Member.CoverStep < 4 && Now >= Member.NextCoverStepTime)
		{
			RunCoverStep(Member, Now);
		}
		// Polled after the step above, so a state the step set is logged in the same tick, while
		// one that comes and goes between two ticks is not seen.
		if (Claimant->GetCoverState() != Member.LoggedCoverState)
		{
			Member.LoggedCoverState = Claimant->GetCoverState();
			UE_LOG(LogDevCoverDrill, Display, TEXT("%.1f s: %s cover state %s"), Now, *Pawn->GetName(), DevCoverDrillPrivate::StateName(Member.LoggedCoverState));
		}
		if (!Member.bLoggedInCover)
		{
			Pawn->AddMovementInput((Member.Cover->GetActorLocation() - Pawn->GetActorLocation()).GetSafeNormal2D(), 1.0f);
		}
		else if (ACover* Next = Member.MovingTo.Get())
		{
			// Arrival is read from the point the claimant holds. Making Next the current cover and
			// clearing MovingTo ends the walk, and later ticks add no input.
			if (Claimant->GetReferencePoint() == Next)
			{
				UE_LOG(LogDevCoverDrill, Display, TEXT("%.1f s: %s is in %s, its linked cover"), Now, *Pawn->GetName(), *Next->GetName());
				Member.Cover = Next;
				Member.MovingTo = nullptr;
			}
			else if (Claimant->GetLinkedCover() == Next)
			{
				// Walks along the row until the linked cover takes it in.
				Pawn->AddMovementInput((Next->GetActorLocation() - Pawn->GetActorLocation()).GetSafeNormal2D(), 1.0f);
			}
		}
		return;
	}

	// The middle of the sector, or of the whole ring before the leader has answered.
	float MidYaw = Sector.MaxYaw >= Sector.MinYaw ? 0.5f * (Sector.MinYaw + Sector.MaxYaw) : 0.5f * (Sector.MinYaw + Sector.MaxYaw + 360.f);
	if (Sector.MinYaw == 0.f && Sector.MaxYaw == 0.f)
	{
		return;
	}
	// MidYaw allows for sectors that cross yaw 0: 300..60 gives 0.5 * (300 + 60 + 360) = 360, and
	// with a SectorRadius of 700 the goal lies 700 units from the player along +X. The whole ring
	// 0..360 gives 180, the opposite side.
	const double Radians = FMath::DegreesToRadians(double(MidYaw));
	FVector Goal = Player.GetActorLocation() + FVector(FMath::Cos(Radians), FMath::Sin(Radians), 0.0) * SectorRadius;
	if (Areas && NumAreas > 0 && !Areas->LocationInFightArea(Goal))
	{
		// The fight area holds the member: it stays where it is inside it.
		Goal = Pawn->GetActorLocation();
	}
	const FVector ToGoal = Goal - Pawn->GetActorLocation();
	// Height is ignored, and within 60 units no input is added, which keeps the member from
	// stepping back and forth over its goal.
	if (ToGoal.Size2D() > 60.0)
	{
		Pawn->AddMovementInput(ToGoal.GetSafeNormal2D(), 1.0f);
	}
}

void ADevCoverDrill::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	const double Now = GetWorld()->GetTimeSeconds();
	// Handled ahead of Users because that part returns early until StartDelay has passed; placed
	// after it, the group would have to wait for both delays.
	if (!bGroupStarted && Now >= GroupStartDelay)
	{
		bGroupStarted = true;
		StartGroup();
	}
	if (bGroupStarted)
	{
		APlayerController* PlayerController = GetWorld()->GetFirstPlayerController();
		if (APawn* Player = PlayerController ? PlayerController->GetPawn() : nullptr)
		{
			for (FMember& Member : Members)
			{
				TickMember(Member, *Player, Now);
			}
		}
	}
	if (!bStarted)
	{
		if (Now >= StartDelay)
		{
			bStarted = true;
			Start();
		}
		return;
	}
	for (FUser& User : Users)
	{
		APawn* Pawn = User.Pawn.Get();
		UCoverComponent* Claimant = User.Claimant.Get();
		ACover* Cover = User.Cover.Get();
		if (!Pawn || !Claimant)
		{
			continue;
		}
		if (User.Step == 0)
		{
			if (Claimant->IsInReferencePoint())
			{
				UE_LOG(LogDevCoverDrill, Display, TEXT("%.1f s: %s is in %s"), Now, *Pawn->GetName(), Cover ? *Cover->GetName() : TEXT("its cover"));
				User.Step = 1;
				User.NextStepTime = Now + StepSeconds;
			}
			else if (Cover)
			{
				// Walks towards the cover until the cover takes it in.
				const FVector ToCover = (Cover->GetActorLocation() - Pawn->GetActorLocation()).GetSafeNormal2D();
				Pawn->AddMovementInput(ToCover, 1.0f);
			}
			continue;
		}
		// Steps 1 to 7 run once each: with StepSeconds at 1, a user taken in at 5.0 s runs them at
		// about 6 to 12 s. Step 8 ends the script.
		if (Now >= User.NextStepTime && User.Step <= 7)
		{
			RunStep(User);
			User.NextStepTime = Now + StepSeconds;
		}
	}
}

// Even steps start an action and odd ones fall to default, where the notify ends it: 1 ends the
// entry, 3 the rise, 5 the hiding and 7 the leave.
void ADevCoverDrill::RunStep(FUser& User)
{
	APawn* Pawn = User.Pawn.Get();
	UCoverComponent* Claimant = User.Claimant.Get();
	ACover* Cover = User.Cover.Get();
	switch (User.Step)
	{
	case 2:
		Claimant->ShootFromCover();
		break;
	case 4:
		Claimant->HideInCover();
		break;
	case 6:
		if (Cover && Cover->CoverAsset)
		{
			UE_LOG(LogDevCoverDrill, Display, TEXT("%s is destroyed"), *Cover->CoverAsset->GetName());
			Cover->CoverAsset->Destroy();
		}
		else
		{
			Claimant->LeaveReferencePoint();
		}
		ReportRegistry(TEXT("leaving"));
		break;
	default:
		DevCoverDrillPrivate::FireCoverStateNotify(*Pawn);
		break;
	}
	if (User.Step == 7)
	{
		ReportRegistry(TEXT("left"));
	}
	++User.Step;
}

void ADevCoverDrill::OnActionStateChanged(ECoverActionState NewState)
{
	// The announcement does not say whose it is: the user whose state it is and who has not told
	// it yet.
	for (FUser& User : Users)
	{
		// LoggedState keeps users in the same state apart: if the first has already logged it, the
		// search goes on to the next. Returning after one match gives each announcement at most
		// one line.
		const UCoverComponent* Claimant = User.Claimant.Get();
		if (Claimant && Claimant->GetCoverState() == NewState && User.LoggedState != NewState)
		{
			User.LoggedState = NewState;
			UE_LOG(LogDevCoverDrill, Display, TEXT("%.1f s: %s cover state %s (%s)"), GetWorld()->GetTimeSeconds(), *User.Pawn->GetName(),
				DevCoverDrillPrivate::StateName(NewState), Claimant->HasReferencePoint() ? TEXT("holds its cover") : TEXT("no cover"));
			return;
		}
	}
}

// Groups on the game's world: the group tag a member joins, one leader for members joining in one
// frame, the leader class each source gives, leaving and rejoining, where the leader stands, the
// counted targets, member events and requests answered one a frame, and alerts of the others.

#include "GroupsTestFixture.h"

#include "AI/AIAlertComponent.h"
#include "AI/AICircleSectorComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "UObject/Package.h"

// Covers how members find a group and what its leader then does for them. Members join while they
// are spawned, through their actor tags, so a test needs only a tag to get a leader. It then calls
// the leader directly or goes through a member's group component and controller, and reads back
// the leader's lists and what the test controllers recorded. Joining, leaving, target counts and
// alerts take effect within the call, while events and requests wait in the leader until the world
// is stepped.
TEST_F(FGroupsTest, MembersJoinTheFirstTagWithThePrefixAndShareOneLeaderInOneFrame)
{
	// The prefix stands in the middle of this tag and in lower case, and still counts.
	AGroupsTestCharacter* First = SpawnMember(FVector(0.0, 0.0, 100.0), {TEXT("Patrol"), TEXT("Squad_group_Alpha")});
	AGroupsTestCharacter* Second = SpawnMember(FVector(300.0, 0.0, 100.0), {TEXT("squad_GROUP_alpha")});
	AGroupsTestCharacter* Loner = SpawnMember(FVector(600.0, 0.0, 100.0), {TEXT("Patrol")});
	ASSERT_TRUE(First && Second && Loner);

	EXPECT_EQ(GroupOf(First)->GroupTag, FName(TEXT("Squad_group_Alpha"))) << "the second tag: the first has no prefix";
	EXPECT_TRUE(GroupOf(First)->bIsInGroup);
	AAIGroupLeader* Leader = LeaderOf(First);
	ASSERT_NE(Leader, nullptr);
	EXPECT_EQ(LeaderOf(Second), Leader) << "found by its name, which ignores case, before the frame ends";
	EXPECT_EQ(CountLeaders(), 1);
	// The name keeps the spelling of the member that created the leader, not that of the second
	// one.
	EXPECT_EQ(Leader->GroupName, TEXT("Squad_group_Alpha"));
	EXPECT_TRUE(Leader->IsA(AGroupsTestDefaultLeader::StaticClass())) << "the game mode's default class";
	EXPECT_EQ(Leader->GetMembers().Num(), 2);
	EXPECT_NE(Cast<AAIGroupLeaderController>(Leader->GetController()), nullptr);
	EXPECT_FALSE(GroupOf(Loner)->bIsInGroup);
	EXPECT_EQ(LeaderOf(Loner), nullptr);
}

TEST_F(FGroupsTest, TheLeaderClassComesFromTheMemberThenItsPawnThenTheGameMode)
{
	struct FCase
	{
		const TCHAR* Group;
		UClass* ComponentClass;
		UClass* PawnClass;
		UClass* Expected;
	};
	// The rows go from the strongest source to the weakest: the group component's class, the
	// pawn's, the class the game mode gives for this group name, and its default. The first three
	// tags differ only in case and so name the same group.
	const FCase Cases[] = {
		{TEXT("GROUP_Named"), AGroupsTestOtherLeader::StaticClass(), nullptr, AGroupsTestOtherLeader::StaticClass()},
		{TEXT("Group_named"), nullptr, AGroupsTestOtherLeader::StaticClass(), AGroupsTestOtherLeader::StaticClass()},
		{TEXT("GROUP_NAMED"), nullptr, nullptr, AGroupsTestLeader::StaticClass()},
		{TEXT("GROUP_Unnamed"), nullptr, nullptr, AGroupsTestDefaultLeader::StaticClass()},
	};
	for (const FCase& Case : Cases)
	{
		AGroupsTestCharacter* Pawn = SpawnMember(FVector(0.0, 0.0, 100.0), {Case.Group}, EAITeamIdByType::ENEMY_AI, false);
		ASSERT_NE(Pawn, nullptr);
		// Both classes have to be in place before Possess, because the pawn joins and the leader
		// is chosen inside that call.
		Pawn->AIComponent->GroupLeaderClass = Case.PawnClass;
		AGroupsTestController* Controller = World->Spawn<AGroupsTestController>();
		Controller->AIGroupComponent->LeaderClass = Case.ComponentClass;
		Controller->Possess(Pawn);
		AAIGroupLeader* Leader = LeaderOf(Pawn);
		ASSERT_NE(Leader, nullptr) << Case.Group;
		// Compares the exact class, so a leader of a derived class would not pass.
		EXPECT_EQ(Leader->GetClass(), Case.Expected) << Case.Group;
		// The next member of that group finds the leader, whatever class it would have chosen.
		AGroupsTestCharacter* Next = SpawnMember(FVector(200.0, 0.0, 100.0), {Case.Group});
		EXPECT_EQ(LeaderOf(Next), Leader) << Case.Group;
		// The leader goes with its last member. If it stayed, the next row with the same group
		// name would find it and never choose a class.
		Pawn->Destroy();
		Next->Destroy();
		World->Step();
	}
}

TEST_F(FGroupsTest, MembersLeaveWhenSwitchedOffOrDeadAndTheLastOneTakesTheLeaderWithIt)
{
	AGroupsTestCharacter* First = SpawnMember(FVector(0.0, 0.0, 100.0), {TEXT("GROUP_Beta")});
	AGroupsTestCharacter* Second = SpawnMember(FVector(400.0, 0.0, 100.0), {TEXT("GROUP_Beta")});
	AAIGroupLeader* Leader = LeaderOf(First);
	ASSERT_NE(Leader, nullptr);
	UGameplayActivationComponent* Activation = First->FindComponentByClass<UGameplayActivationComponent>();
	ASSERT_NE(Activation, nullptr);

	Activation->DeactivateOwner(true);
	EXPECT_FALSE(Leader->IsMember(First));
	EXPECT_FALSE(GroupOf(First)->bIsInGroup);
	// With one member left the average is that member's own location; the one switched off no
	// longer counts.
	EXPECT_EQ(GroupOf(Second)->GetAverageGroupLocation(), Second->GetRootComponent()->GetComponentLocation());
	Activation->ActivateOwner(true);
	EXPECT_TRUE(Leader->IsMember(First)) << "switched on again, it rejoins";
	const FVector Average = GroupOf(Second)->GetAverageGroupLocation();
	// With members at 0 and 400 the average X is 200.
	EXPECT_NEAR(Average.X, (First->GetActorLocation().X + Second->GetActorLocation().X) * 0.5, 0.01);
	EXPECT_NEAR(Average.Z, (First->GetActorLocation().Z + Second->GetActorLocation().Z) * 0.5, 0.01);

	First->Health->ForceDeath(FVector::ZeroVector, NAME_None);
	EXPECT_FALSE(Leader->IsMember(First));
	// Second is still a member, so the leader has to outlive the first death.
	EXPECT_FALSE(Leader->IsActorBeingDestroyed());
	// Fetched before the death, so that the checks at the end need not go through the dead pawn.
	UAIGroupComponent* LastGroup = GroupOf(Second);
	Second->Health->ForceDeath(FVector::ZeroVector, NAME_None);
	EXPECT_TRUE(Leader->IsActorBeingDestroyed()) << "gone in the same call";
	World->Step();
	EXPECT_EQ(CountLeaders(), 0);
	// Without a leader the average is the zero vector, which a caller cannot tell from a group
	// standing at the origin.
	EXPECT_EQ(LastGroup->GetAverageGroupLocation(), FVector::ZeroVector);
	EXPECT_FALSE(LastGroup->HasLeader());
}

TEST_F(FGroupsTest, TheLeaderStandsInFrontOfASingleMemberAndBetweenSeveral)
{
	AGroupsTestCharacter* First = SpawnMember(FVector(100.0, 50.0, 100.0), {TEXT("GROUP_Gamma")});
	// A yaw of 90 turns the forward vector to +Y, so 200 units ahead of (100, 50) is (100, 250).
	First->SetActorRotation(FRotator(0.0, 90.0, 0.0));
	World->Step();
	AAIGroupLeader* Leader = LeaderOf(First);
	ASSERT_NE(Leader, nullptr);
	const FVector Alone = Leader->GetActorLocation();
	EXPECT_NEAR(Alone.X, 100.0, 0.01);
	EXPECT_NEAR(Alone.Y, 250.0, 0.01) << "200 units along the member's forward vector";

	AGroupsTestCharacter* Second = SpawnMember(FVector(500.0, 50.0, 100.0), {TEXT("GROUP_Gamma")});
	// The leader's place is read after a step. With a second member it moves to the midpoint, X
	// 300 and Y 50, and the 200 units in front no longer apply.
	World->Step();
	const FVector Between = Leader->GetActorLocation();
	const FVector Expected = (First->GetActorLocation() + Second->GetActorLocation()) * 0.5;
	EXPECT_NEAR(Between.X, Expected.X, 0.01);
	EXPECT_NEAR(Between.Y, Expected.Y, 0.01);
}

TEST_F(FGroupsTest, TargetsAreCountedByTheirReportersAndGoAtZeroOrByForce)
{
	AGroupsTestCharacter* Member = SpawnMember(FVector(0.0, 0.0, 100.0), {TEXT("GROUP_Delta")});
	AGroupsTestCharacter* Target = SpawnMember(FVector(2000.0, 0.0, 100.0), {}, EAITeamIdByType::FRIENDLY_AI);
	AGroupsTestCharacter* Other = SpawnMember(FVector(2000.0, 500.0, 100.0), {}, EAITeamIdByType::FRIENDLY_AI);
	AAIGroupLeader* Leader = LeaderOf(Member);
	ASSERT_NE(Leader, nullptr);
	UGroupsTestListener* Listener = NewObject<UGroupsTestListener>(GetTransientPackage());
	// Nothing else the engine tracks refers to the listener, so it is rooted against garbage
	// collection until the end of the test.
	Listener->AddToRoot();
	Leader->OnLeaderRemovesTarget.AddDynamic(Listener, &UGroupsTestListener::OnLeaderRemovesTarget);

	// Adding a known target again raises the count of its one record, here to 3, and each reporter
	// has to take its own share back.
	for (int32 Reporter = 0; Reporter < 3; ++Reporter)
	{
		Leader->AddTarget(Target);
	}
	Leader->AddTarget(Other);
	ASSERT_NE(Leader->FindTargetInfo(Target), nullptr);
	EXPECT_EQ(Leader->FindTargetInfo(Target)->Count, 3);
	// The start value lies before the world's clock begins, so a record without a ring does not
	// pass as fresh.
	EXPECT_EQ(Leader->FindTargetInfo(Target)->LastUpdateTime, -100.f);
	EXPECT_EQ(Leader->GetCurrentTarget(), Other) << "the last added";

	// These two take the count from 3 to 1. The record stays and the listener hears nothing until
	// the third removal brings it to 0.
	Leader->RemoveTarget(Target, false, nullptr);
	Leader->RemoveTarget(Target, false, nullptr);
	EXPECT_NE(Leader->FindTargetInfo(Target), nullptr);
	EXPECT_TRUE(Listener->Removed.IsEmpty());
	Leader->RemoveTarget(Target, false, nullptr);
	EXPECT_EQ(Leader->FindTargetInfo(Target), nullptr);
	EXPECT_EQ(Listener->Removed, TArray<AActor*>({Target}));

	// Raises the count of Other to 2, so that a plain removal would not be enough to drop it.
	Leader->AddTarget(Other);
	Leader->ProcessTargetDestroy(Other);
	EXPECT_EQ(Leader->GetNumTargets(), 0) << "removed at once whatever its count";
	EXPECT_EQ(Leader->GetCurrentTarget(), nullptr);
	// A forced removal is broadcast just like one that reached zero.
	EXPECT_EQ(Listener->Removed.Num(), 2);
	Listener->RemoveFromRoot();
}

TEST_F(FGroupsTest, AnyAliveTargetIsSearchedFromARandomStartToTheEndOnly)
{
	AGroupsTestCharacter* Member = SpawnMember(FVector(0.0, 0.0, 100.0), {TEXT("GROUP_Epsilon")});
	AAIGroupLeader* Leader = LeaderOf(Member);
	ASSERT_NE(Leader, nullptr);
	TArray<AGroupsTestCharacter*> Targets;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		Targets.Add(SpawnMember(FVector(1000.0, 300.0 * Index, 100.0), {}, EAITeamIdByType::FRIENDLY_AI, false));
		Leader->AddTarget(Targets.Last());
	}
	Targets[1]->Health->ForceDeath(FVector::ZeroVector, NAME_None);
	Targets[2]->Health->ForceDeath(FVector::ZeroVector, NAME_None);
	// The map keeps insertion order: only a start at index 0 reaches the live first target.
	int32 Found = 0;
	int32 Draws = 0;
	for (int32 Step = 1; Step <= 12; ++Step)
	{
		const int32 Seed = Step * 33331;
		FMath::RandInit(Seed);
		// Repeats the draw the leader makes: 15 random bits scaled to 0 to 1, times the three
		// targets. The largest draw gives exactly 1 and so index 3, which Min brings back to 2.
		const float R = float(FMath::Rand() & 0x7fff) / 32767.f;
		const int32 Start = FMath::Min(int32(R * 3.f), 2);
		// The same seed again, because the draw above used up the number the leader is to get.
		FMath::RandInit(Seed);
		AActor* Picked = Leader->GetAnyAliveTarget();
		// From index 1 or 2 the search meets only dead targets and does not go round to index 0,
		// so it returns null though a live target exists.
		EXPECT_EQ(Picked, Start == 0 ? Targets[0] : nullptr) << "seed " << Seed;
		Found += Picked ? 1 : 0;
		++Draws;
	}
	// Both outcomes must turn up among the twelve seeds, or one half of the rule would go
	// unchecked.
	EXPECT_GT(Found, 0);
	EXPECT_LT(Found, Draws);
}

TEST_F(FGroupsTest, MemberEventsBecomeRequestsOneAFrameTheLaterReportedFirst)
{
	AGroupsTestCharacter* First = SpawnMember(FVector(0.0, 0.0, 100.0), {TEXT("GROUP_Zeta")});
	AGroupsTestCharacter* Second = SpawnMember(FVector(300.0, 0.0, 100.0), {TEXT("GROUP_Zeta")});
	AGroupsTestCharacter* Enemy = SpawnMember(FVector(3000.0, 0.0, 100.0), {}, EAITeamIdByType::FRIENDLY_AI, false);
	AAIGroupLeader* Leader = LeaderOf(First);
	ASSERT_NE(Leader, nullptr);
	Leader->AddTarget(Enemy);

	GroupOf(First)->RequestAnyTarget();
	GroupOf(Second)->RequestAnyTarget();
	// The calls only leave events with the leader; these turn into requests after their delay.
	EXPECT_EQ(Leader->GetNumMemberEvents(), 2);
	// Step until the first answer arrives, then one frame more for the second.
	int32 Frames = 0;
	while (ControllerOf(First)->Received.IsEmpty() && ControllerOf(Second)->Received.IsEmpty() && Frames < 200)
	{
		World->Step();
		++Frames;
	}
	ASSERT_LT(Frames, 200);
	// Frames times the frame length is the time passed, as long as the steps are equally long.
	EXPECT_GE(double(Frames) * World->GetWorld()->GetDeltaSeconds(), 1.0) << "answered after the 1 s delay";
	EXPECT_EQ(ControllerOf(Second)->Received, TArray<EAIGroupMessageType>({EAIGroupMessageType::AnyTarget})) << "the later-reported first";
	EXPECT_TRUE(ControllerOf(First)->Received.IsEmpty());
	// One request is answered in each frame, so the earlier asker gets its turn only now.
	World->Step();
	EXPECT_EQ(ControllerOf(First)->Received, TArray<EAIGroupMessageType>({EAIGroupMessageType::AnyTarget}));
	EXPECT_EQ(ControllerOf(Second)->Received.Num(), 1) << "answers go to the asker only";
	EXPECT_EQ(ControllerOf(First)->ReceivedTargets, TArray<AActor*>({Enemy})) << "a live target of the group";
	EXPECT_EQ(Leader->GetNumRequests(), 0);
}

TEST_F(FGroupsTest, MemberRequestsReachTheirRecipientOrEveryOtherMember)
{
	AGroupsTestCharacter* First = SpawnMember(FVector(0.0, 0.0, 100.0), {TEXT("GROUP_Eta")});
	AGroupsTestCharacter* Second = SpawnMember(FVector(300.0, 0.0, 100.0), {TEXT("GROUP_Eta")});
	AGroupsTestCharacter* Third = SpawnMember(FVector(600.0, 0.0, 100.0), {TEXT("GROUP_Eta")});
	AGroupsTestCharacter* Stranger = SpawnMember(FVector(900.0, 0.0, 100.0), {TEXT("GROUP_Other")});
	AAIGroupLeader* Leader = LeaderOf(First);
	ASSERT_NE(Leader, nullptr);

	FAIGroupMessageSector Sector;
	Sector.Sector = FCircleSector(30.f, 90.f);
	ControllerOf(First)->SendGroupRequest(Sector, Second);
	// A null recipient means every member but the sender, so this one request reaches both Second
	// and Third.
	ControllerOf(First)->SendGroupRequest(FAIGroupMessage(EAIGroupMessageType::AnyTarget, Stranger), nullptr);
	ControllerOf(First)->SendGroupRequest(Sector, Stranger);
	// Three were sent and two are queued, since the one addressed to Stranger is refused when it
	// is handed in.
	EXPECT_EQ(Leader->GetNumRequests(), 2) << "a stranger is no recipient the leader takes";
	World->Step();
	EXPECT_EQ(ControllerOf(Second)->ReceivedSectors, TArray<FCircleSector>({FCircleSector(30.f, 90.f)}));
	// The message arrives, but the component keeps the full circle because Second fights no
	// target.
	EXPECT_TRUE(ControllerOf(Second)->AICircleSectorComponent->GetCircleSector().IsFullCircle()) << "not taken without a target and a shared ring";
	EXPECT_TRUE(ControllerOf(Third)->Received.IsEmpty()) << "one request a frame";
	World->Step();
	EXPECT_EQ(ControllerOf(Third)->Received, TArray<EAIGroupMessageType>({EAIGroupMessageType::AnyTarget}));
	// Second has by now got the sector meant for it and the request sent to all.
	EXPECT_EQ(ControllerOf(Second)->Received.Num(), 2);
	EXPECT_TRUE(ControllerOf(First)->Received.IsEmpty()) << "not back to the sender";
	EXPECT_TRUE(ControllerOf(Stranger)->Received.IsEmpty());

	// A leaving member's requests go with it.
	ControllerOf(Second)->SendGroupRequest(Sector, Third);
	// Second is the sender of the request before and the recipient of this one. Unregistering it
	// has to drop both kinds, which leaves the queue empty.
	ControllerOf(First)->SendGroupRequest(Sector, Second);
	Leader->UnregisterMember(Second);
	EXPECT_EQ(Leader->GetNumRequests(), 0);
}

TEST_F(FGroupsTest, AlertsReachEveryMemberButTheAlerter)
{
	AGroupsTestCharacter* First = SpawnMember(FVector(0.0, 0.0, 100.0), {TEXT("GROUP_Theta")});
	AGroupsTestCharacter* Second = SpawnMember(FVector(300.0, 0.0, 100.0), {TEXT("GROUP_Theta")});
	AGroupsTestCharacter* Enemy = SpawnMember(FVector(3000.0, 0.0, 100.0), {}, EAITeamIdByType::FRIENDLY_AI, false);
	AAIGroupLeader* Leader = LeaderOf(First);
	ASSERT_NE(Leader, nullptr);
	// Taken before the alert, because the checks look for a change and not for a certain priority.
	const int32 FirstBefore = ControllerOf(First)->AIAlertComponent->GetAlertLocationPriority();
	const int32 SecondBefore = ControllerOf(Second)->AIAlertComponent->GetAlertLocationPriority();

	// The first argument is the alerter, who is left out, and the second the enemy, which becomes
	// the group's current target.
	GroupOf(First)->AlertGroup(First, Enemy, false);
	EXPECT_EQ(Leader->GetCurrentTarget(), Enemy);
	EXPECT_EQ(ControllerOf(First)->AIAlertComponent->GetAlertLocationPriority(), FirstBefore);
	EXPECT_NE(ControllerOf(Second)->AIAlertComponent->GetAlertLocationPriority(), SecondBefore) << "alerted about the enemy's location";

	// A dead instigator alerts nobody, but is the current target all the same.
	const int32 SecondNow = ControllerOf(Second)->AIAlertComponent->GetAlertLocationPriority();
	Enemy->Health->ForceDeath(FVector::ZeroVector, NAME_None);
	GroupOf(Second)->AlertGroupFromOwner(Enemy);
	EXPECT_EQ(Leader->GetCurrentTarget(), Enemy);
	EXPECT_EQ(ControllerOf(Second)->AIAlertComponent->GetAlertLocationPriority(), SecondNow);
}

// A request handed to the leader for one member: queued only for the leader's own members, sent
// in the name of the asking member's pawn.
TEST_F(FGroupsTest, RequestsToTheLeaderAreDroppedForStrangersAndWithoutALeader)
{
	AGroupsTestCharacter* First = SpawnMember(FVector(0.0, 0.0, 100.0), {TEXT("GROUP_Iota")});
	AGroupsTestCharacter* Second = SpawnMember(FVector(300.0, 0.0, 100.0), {TEXT("GROUP_Iota")});
	AGroupsTestCharacter* Stranger = SpawnMember(FVector(900.0, 0.0, 100.0), {TEXT("GROUP_Kappa")});
	AGroupsTestCharacter* Loner = SpawnMember(FVector(1500.0, 0.0, 100.0), {});
	AAIGroupLeader* Leader = LeaderOf(First);
	ASSERT_NE(Leader, nullptr);
	// Stranger's own leader is watched as well, to see that a refused request is not passed on to
	// it.
	const int32 StrangersBefore = LeaderOf(Stranger) ? LeaderOf(Stranger)->GetNumRequests() : 0;

	FAIGroupMessageSector Sector;
	Sector.Sector = FCircleSector(10.f, 40.f);
	// Neither a member of another group nor null is a recipient this leader takes, so nothing is
	// queued for either.
	ControllerOf(First)->AddRequestToLeader(Sector, Stranger);
	ControllerOf(First)->AddRequestToLeader(Sector, nullptr);
	EXPECT_EQ(Leader->GetNumRequests(), 0) << "not one of the leader's members";
	// Second would be a valid recipient, but a request goes through the asker's own leader and
	// Loner has none.
	ControllerOf(Loner)->AddRequestToLeader(Sector, Second);
	EXPECT_EQ(Leader->GetNumRequests(), 0) << "no leader of its own to ask";
	ControllerOf(First)->AddRequestToLeader(Sector, Second);
	EXPECT_EQ(Leader->GetNumRequests(), 1);
	EXPECT_EQ(LeaderOf(Stranger) ? LeaderOf(Stranger)->GetNumRequests() : 0, StrangersBefore);
	// A single step is enough, as this is the only request in the queue.
	World->Step();
	EXPECT_EQ(ControllerOf(Second)->ReceivedSectors, TArray<FCircleSector>({FCircleSector(10.f, 40.f)}));
	EXPECT_TRUE(ControllerOf(First)->Received.IsEmpty());
}

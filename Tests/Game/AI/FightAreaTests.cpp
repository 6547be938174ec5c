// Fight areas on a world of the game's game mode with the player: the reasons an area applies and
// their precedence (overlaps below finished patrols and links), the dropped patrol reason, linked
// areas brought along unfiltered, the attitude, team and fighting-style filters, the floor margin
// of floating fighters, no areas at all, the count-only change notification and death.

#include "AIPawnFixture.h"

#include "AI/AIFightAreaBoundsVolume.h"
#include "AI/AIWaypoint.h"
#include "AI/BaseAIController.h"
#include "AI/FightAreaUserComponent.h"
#include "AI/WaypointSystem.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/BoxComponent.h"

class FFightAreaTest : public FAIPawnTest
{
protected:
	// Extent is a half size: the default area around (0, 0, 100) reaches from -300 to 300 in X and
	// Y and from -100 to 300 in Z. A failed spawn returns null, so callers check the result before
	// using it.
	AAIFightAreaBoundsVolume* SpawnArea(const FVector& Center, const FVector& Extent = FVector(300.0, 300.0, 200.0))
	{
		AAIFightAreaBoundsVolume* Area = World->Spawn<AAIFightAreaBoundsVolume>(AAIFightAreaBoundsVolume::StaticClass(), FTransform(Center));
		if (Area)
		{
			Area->GetBrushComponent()->SetBoxExtent(Extent);
		}
		return Area;
	}

	// Turns the weak pointers into raw ones so that a test can compare the whole list, order
	// included. An area that has been destroyed would show up as a null entry and fail the
	// comparison.
	static TArray<AAIFightAreaBoundsVolume*> Active(const UFightAreaUserComponent* User)
	{
		TArray<AAIFightAreaBoundsVolume*> Areas;
		for (const TWeakObjectPtr<AAIFightAreaBoundsVolume>& Weak : User->GetActiveFightAreas())
		{
			Areas.Add(Weak.Get());
		}
		return Areas;
	}

	// Counts the change notifications and keeps their flags.
	void Listen(UFightAreaUserComponent* User)
	{
		// The flag tells whether the user had no areas before the change, not whether it has none
		// now. Call this once per user, since a second call would record each notification twice.
		User->OnActiveFightAreasChanged.AddLambda([this](bool bWasEmpty) { Notified.Add(bWasEmpty); });
	}

	TArray<bool> Notified;
};

// One AI goes through the reasons in turn. It stands inside A from the first step until the end,
// so A's overlap stays in the background while patrol and link reasons cover it.
TEST_F(FFightAreaTest, PatrolAndLinkReasonsOutrankOverlapsAndPatrolReasonsGoWhenThePatrolRestarts)
{
	AAIFightAreaBoundsVolume* A = SpawnArea(FVector(0.0, 0.0, 100.0));
	AAIFightAreaBoundsVolume* B = SpawnArea(FVector(3000.0, 0.0, 100.0));
	AAIFightAreaBoundsVolume* BLinked = SpawnArea(FVector(3000.0, 1000.0, 100.0));
	// The link is set on B alone. BLinked has to arrive through B, as nothing else in this test
	// names it to the user.
	B->LinkedVolumes.Add(BLinked);
	AAIPawnTestCharacter* AI = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(2000.0, 2000.0, 100.0));
	ASSERT_TRUE(A && B && BLinked && AI);
	UFightAreaUserComponent* User = AI->FightAreaUserComponent;
	Listen(User);
	// With no active area there is no restriction on locations, yet there is also nothing to pick
	// a point from, so the random lookups answer with the zero vector.
	EXPECT_TRUE(User->LocationInFightArea(FVector(9999.0))) << "no areas: everywhere counts";
	EXPECT_TRUE(User->GetRandomLocationInFightArea().IsZero());
	EXPECT_TRUE(User->RandomLocationInFightAreaContainedInBox(FBox(FVector(-10.0), FVector(10.0)), false, 0.f, 0.f).IsZero());

	// Walking into A makes it the area.
	AI->SetActorLocation(FVector(0.0, 0.0, 100.0));
	World->Step();
	EXPECT_EQ(Active(User), TArray<AAIFightAreaBoundsVolume*>({A}));
	EXPECT_EQ(Notified, TArray<bool>({true}));
	EXPECT_TRUE(User->LocationInFightArea(FVector(250.0, -250.0, 100.0)));
	EXPECT_FALSE(User->LocationInFightArea(FVector(3000.0, 0.0, 100.0)));

	// The patrol ends at a waypoint linked to B: B and its link only.
	ABaseAIController* Controller = Cast<ABaseAIController>(AI->GetController());
	ASSERT_TRUE(Controller && Controller->WaypointSystem);
	AAIWaypoint* Waypoint = World->Spawn<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(FVector(3000.0, 0.0, 100.0)));
	Waypoint->LinkedFightAreas.Add(B);
	// Broadcasting the delegate by hand stands in for walking a patrol. The AI has not moved, so B
	// applies here purely because of the waypoint.
	Controller->WaypointSystem->OnPathFinished.Broadcast(Waypoint);
	EXPECT_EQ(Active(User), TArray<AAIFightAreaBoundsVolume*>({B, BLinked}));
	EXPECT_FALSE(User->LocationInFightArea(FVector(0.0, 0.0, 100.0)));
	EXPECT_TRUE(User->LocationInFightArea(FVector(3000.0, 1000.0, 100.0)));

	// Patrolling again drops the patrol's reason: A again.
	Controller->WaypointSystem->OnStateChanged.Broadcast(EWaypointSystemState::WAITING);
	EXPECT_EQ(Active(User).Num(), 2) << "only the ACTIVE state drops it";
	Controller->WaypointSystem->OnStateChanged.Broadcast(EWaypointSystemState::ACTIVE);
	// A comes back without the AI moving, which shows that its overlap was outranked and not
	// forgotten.
	EXPECT_EQ(Active(User), TArray<AAIFightAreaBoundsVolume*>({A}));

	// A linked area outranks the overlap as well, and goes with its link.
	User->AddLinkedFightArea(B);
	EXPECT_EQ(Active(User), TArray<AAIFightAreaBoundsVolume*>({B, BLinked}));
	User->RemoveLinkedFightArea(B);
	EXPECT_EQ(Active(User), TArray<AAIFightAreaBoundsVolume*>({A}));

	// Leaving A leaves no area.
	AI->SetActorLocation(FVector(2000.0, 2000.0, 100.0));
	World->Step();
	EXPECT_TRUE(Active(User).IsEmpty());
	EXPECT_TRUE(User->GetFightAreaEntries().IsEmpty());
	// The last change went from one area to none. The flag is false because the list was not empty
	// beforehand.
	EXPECT_EQ(Notified.Last(), false);
}

// The AI stands at (2500, 2500), outside the four areas, so links are the one reason at work here
// and each count follows from the calls below.
TEST_F(FFightAreaTest, OnlyACountChangeIsAnnouncedAndDeathForgetsEverything)
{
	AAIFightAreaBoundsVolume* Areas[] = {SpawnArea(FVector(0.0, 0.0, 100.0)), SpawnArea(FVector(5000.0, 0.0, 100.0)),
		SpawnArea(FVector(0.0, 5000.0, 100.0)), SpawnArea(FVector(5000.0, 5000.0, 100.0))};
	AAIPawnTestCharacter* AI = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(2500.0, 2500.0, 100.0));
	ASSERT_NE(AI, nullptr);
	UFightAreaUserComponent* User = AI->FightAreaUserComponent;
	World->Step();
	Listen(User);
	User->AddLinkedFightArea(Areas[0]);
	User->AddLinkedFightArea(Areas[0]);
	User->AddLinkedFightArea(Areas[1]);
	// The first link takes the count from 0 to 1 and reports true, the repeated one reports
	// nothing, and the third call takes it from 1 to 2 and reports false.
	EXPECT_EQ(Notified, TArray<bool>({true, false})) << "a second link to the same area changes nothing";
	Notified.Reset();
	// Two areas swapped for two others: the count stays, nothing is said.
	Areas[0]->LinkedVolumes.Add(Areas[2]);
	// The new link from the first area shows once this removal refreshes the list: {0, 1} becomes
	// {0, 2}, still two areas, so listeners hear nothing although the content changed.
	User->RemoveLinkedFightArea(Areas[1]);
	EXPECT_EQ(Active(User), TArray<AAIFightAreaBoundsVolume*>({Areas[0], Areas[2]}));
	EXPECT_TRUE(Notified.IsEmpty());

	// A dead AI has no areas and ignores leaving one.
	AI->Health->ForceDeath(FVector::ZeroVector, NAME_None);
	EXPECT_TRUE(Active(User).IsEmpty());
	EXPECT_TRUE(User->GetFightAreaEntries().IsEmpty());
	EXPECT_TRUE(Notified.IsEmpty()) << "death says nothing";
	// Calls the leave handler directly, as a late overlap end would. It must not bring back an
	// entry for the dead AI.
	User->OnFightAreaLeft(Areas[0]);
	EXPECT_TRUE(User->GetFightAreaEntries().IsEmpty());
	EXPECT_TRUE(User->LocationInFightArea(FVector(9999.0)));
}

// The area lies 5000 below the ground, so no pawn overlaps it and the first part tests CanBeUsedBy
// on its own, without entries or precedence.
TEST_F(FFightAreaTest, AreasFilterTheirUsersByAttitudeOrTeamAndByFightingStyle)
{
	AAIFightAreaBoundsVolume* Area = SpawnArea(FVector(0.0, 0.0, -5000.0));
	AAIPawnTestCharacter* Enemy = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(800.0, 0.0, 100.0));
	AAIPawnTestCharacter* Friend = SpawnAI(EAITeamIdByType::FRIENDLY_AI, FVector(800.0, 400.0, 100.0));
	AAIPawnTestCharacter* Neutral = SpawnAI(EAITeamIdByType::RAT, FVector(800.0, -400.0, 100.0));
	ASSERT_TRUE(Area && Enemy && Friend && Neutral);
	World->Step();
	struct FCase
	{
		const char* What;
		bool bFriendly;
		bool bEnemy;
		bool bByTeam;
		bool bByStyle;
		bool bEnemyOk;
		bool bFriendOk;
		bool bNeutralOk;
	};
	// The three pawns stand for hostile, friendly and neutral. With the team switch on, the side
	// flags no longer count and only RAT passes. With the style switch on as well, the RAT pawn
	// fails too, because it is not a MELEE fighter yet.
	const FCase Cases[] = {
		{"both sides", true, true, false, false, true, true, false},
		{"enemies only", false, true, false, false, true, false, false},
		{"friends only", true, false, false, false, false, true, false},
		{"nobody", false, false, false, false, false, false, false},
		{"by team, the flags ignored", false, false, true, false, false, false, true},
		{"by team and style", false, false, true, true, false, false, false},
	};
	for (const FCase& Case : Cases)
	{
		// Each row writes every setting again, so no case depends on what the previous row left on
		// the area.
		Area->bFriendlyAIArea = Case.bFriendly;
		Area->bEnemyAIArea = Case.bEnemy;
		Area->bUseFightAreaOnlyForSpecificTeamTypes = Case.bByTeam;
		Area->AcceptedTeamTypes = {EAITeamIdByType::RAT};
		Area->bUseFightAreaOnlyForSpecificFightingStyles = Case.bByStyle;
		Area->AcceptedFightingStyles = {EAIFightingStyle::MELEE};
		EXPECT_EQ(Area->CanBeUsedBy(Enemy->FightAreaUserComponent), Case.bEnemyOk) << Case.What;
		EXPECT_EQ(Area->CanBeUsedBy(Friend->FightAreaUserComponent), Case.bFriendOk) << Case.What;
		EXPECT_EQ(Area->CanBeUsedBy(Neutral->FightAreaUserComponent), Case.bNeutralOk) << Case.What;
	}
	// The area still holds the last row's settings, by team and by style, so the changed style
	// alone turns the refusal into acceptance.
	Neutral->FightAreaUserComponent->FightingStyle = EAIFightingStyle::MELEE;
	EXPECT_TRUE(Area->CanBeUsedBy(Neutral->FightAreaUserComponent)) << "the accepted style";
	EXPECT_EQ(Neutral->FightAreaUserComponent->GetOwnerTeamId(), EAITeamIdByType::RAT);

	// A rejected AI walking in gets nothing, but an accepted area brings a rejecting link along.
	AAIFightAreaBoundsVolume* Refusing = SpawnArea(FVector(0.0, 3000.0, 100.0));
	// Both side flags are off and the team switch is untouched, which is the "nobody" row again,
	// this time tried through a real overlap.
	Refusing->bFriendlyAIArea = false;
	Refusing->bEnemyAIArea = false;
	Enemy->SetActorLocation(FVector(0.0, 3000.0, 100.0));
	World->Step();
	EXPECT_TRUE(Enemy->FightAreaUserComponent->GetActiveFightAreas().IsEmpty());
	AAIFightAreaBoundsVolume* Open = SpawnArea(FVector(3000.0, 3000.0, 100.0));
	Open->LinkedVolumes.Add(Refusing);
	Enemy->SetActorLocation(FVector(3000.0, 3000.0, 100.0));
	World->Step();
	// The filter is applied to the overlapped area but not to what it links to, so the refusing
	// area is listed after the one that brought it.
	EXPECT_EQ(Active(Enemy->FightAreaUserComponent), TArray<AAIFightAreaBoundsVolume*>({Open, Refusing}));
}

// The area spans Z from -150 to 350. That is tall enough to leave room above the 200 margin, so
// floating fighters still have heights from 50 to 350 to choose from.
TEST_F(FFightAreaTest, RandomPointsStayInTheAreaAndFloatingFightersOffItsFloor)
{
	AAIFightAreaBoundsVolume* Area = SpawnArea(FVector(0.0, 0.0, 100.0), FVector(300.0, 300.0, 250.0));
	AAIPawnTestCharacter* AI = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 2000.0, 100.0));
	ASSERT_TRUE(Area && AI);
	// The AI is spawned well outside and then moved in, so the area becomes active by being
	// entered.
	AI->SetActorLocation(FVector(0.0, 0.0, 100.0));
	World->Step();
	UFightAreaUserComponent* User = AI->FightAreaUserComponent;
	ASSERT_EQ(Active(User), TArray<AAIFightAreaBoundsVolume*>({Area}));
	const FBox Box = Area->GetComponentsBoundingBox(true, false);
	// Meets the area only where X and Y lie between 200 and 300, and is taller than it, so a
	// result must respect both boxes at once.
	const FBox Corner(FVector(200.0, 200.0, -1000.0), FVector(1000.0, 1000.0, 1000.0));
	for (int32 Seed = 0; Seed < 20; ++Seed)
	{
		// A fixed seed per round makes a failure repeatable, and the seed printed with it tells
		// which round to replay.
		FMath::RandInit(Seed);
		User->FightingStyle = EAIFightingStyle::SHOOTING;
		EXPECT_TRUE(Box.IsInsideOrOn(User->GetRandomLocationInFightArea())) << Seed;
		const FVector InCorner = User->RandomLocationInFightAreaContainedInBox(Corner, false, 0.f, 0.f);
		EXPECT_TRUE(InCorner.X >= 200.0 && InCorner.Y >= 200.0 && Box.IsInsideOrOn(InCorner)) << Seed;
		User->FightingStyle = EAIFightingStyle::FLOATING;
		// The bound is -150 + 200 = 50. The same margin has to hold for the lookup limited to a
		// box, which is checked next.
		EXPECT_GE(User->GetRandomLocationInFightArea().Z, Box.Min.Z + 200.0) << Seed;
		EXPECT_GE(User->RandomLocationInFightAreaContainedInBox(Box, false, 0.f, 0.f).Z, Box.Min.Z + 200.0) << Seed;
		// Close to the owner: within the given extents of it.
		const FVector Near = User->RandomLocationInFightAreaContainedInBox(Box, true, 50.f, 1000.f);
		EXPECT_LE(FMath::Abs(Near.X - AI->GetActorLocation().X), 50.0) << Seed;
	}
	// A box the area does not meet, or nothing in common with the owner's surroundings: zero.
	EXPECT_TRUE(User->RandomLocationInFightAreaContainedInBox(FBox(FVector(5000.0), FVector(6000.0)), false, 0.f, 0.f).IsZero());
	// The owner is at the origin and the corner starts at 200 in X and Y, so a reach of 10 finds
	// no common space. Callers must read zero as "no point found", not as a location.
	EXPECT_TRUE(User->RandomLocationInFightAreaContainedInBox(Corner, true, 10.f, 10.f).IsZero());
}

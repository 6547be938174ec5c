// The player context manager on the game's controller and player: it waits for the first
// possession; each preset, custom and modify call switches exactly its own elements; state
// elements act once per change and one-shot elements on every request; DEFAULT switches leave
// their element; and the stored flags outlive a new possession.

#include "Player/FPPHealthComponent.h"
#include "Components/Widget.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "HUD/Menus/LootInfo.h"
#include "Interaction/FlashlightComponent.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Player/Vision/PlayerNightVisionModeComponent.h"
#include "PlayerContextTestSupport.h"
#include "Weapons/FPPWeaponComponent.h"

#include <gtest/gtest.h>

using PlayerContextTestSupport::Calls;
using PlayerContextTestSupport::CountCalls;
using S = ESwitchWithDefault;

namespace
{
// One element of the player's context and how to tell that it switched away from play.
struct FElement
{
	// Becomes one word in the string that ActedElements builds, so it holds no space and is
	// spelled exactly as in the expected strings of the test tables.
	const TCHAR* Name;
	// Has to be false in a freshly prepared world, otherwise the element would be reported before
	// the manager was asked for anything.
	TFunction<bool(const FContextWorld&)> Acted;
};

// The order of this table is the order of the words in ActedElements, so a new or moved entry
// means updating the expected strings to match. The checks come in two kinds: some read the live
// state of a component or widget, while Frame, ObjectiveMarkers, CombatHUD and HUD search the call
// log. The first kind is undone by putting the component back, the second by emptying the log.
const TArray<FElement>& Elements()
{
	// Built once on first use and shared by the tests. The lambdas capture nothing and get the
	// world as an argument, so the table stays valid when a test replaces its world.
	static const TArray<FElement> Value = {
		{TEXT("Weapon"), [](const FContextWorld& W) { return W.Player->WeaponComponent->bNoWeaponMode; }},
		{TEXT("Movement"), [](const FContextWorld& W) { return W.Player->GetCharacterMovement()->MovementMode == MOVE_None; }},
		{TEXT("Input"), [](const FContextWorld& W) { return !W.Player->bInputEnabled; }},
		{TEXT("Immortality"), [](const FContextWorld& W) { return !W.Player->HealthComponent->bCanHealthBeDecreased; }},
		{TEXT("Flashlight"), [](const FContextWorld& W) { return !W.Player->FlashlightComponent->IsFlashlightOn(); }},
		{TEXT("DetectiveMode"), [](const FContextWorld& W) { return !W.Player->DetectiveModeComponent->IsDetectiveModeActive(); }},
		{TEXT("GrabbedObject"), [](const FContextWorld& W) { return W.Player->Thrower->GetThrowingState() == EThrowingState::RELEASING; }},
		{TEXT("Melee"), [](const FContextWorld& W) { return !W.Player->WeaponComponent->bMeleeEnabled; }},
		{TEXT("NightVision"), [](const FContextWorld& W) { return W.Player->PlayerNightVisionMode->IsNightVisionModeEnabled(); }},
		{TEXT("Frame"), [](const FContextWorld&) { return CountCalls(TEXT("ShowCutsceneFrame(true)")) > 0; }},
		{TEXT("ObjectiveMarkers"), [](const FContextWorld&) { return CountCalls(TEXT("ShowObjectiveMarkers(false)")) > 0; }},
		{TEXT("LootInfo"), [](const FContextWorld& W) { return W.HUD->LootInfo->GetVisibility() == ESlateVisibility::Hidden; }},
		// Putting the weapon away hides the combat HUD by itself; only a hiding with the weapon in
		// hand is the element's.
		{TEXT("CombatHUD"), [](const FContextWorld& W)
			{ return !W.Player->WeaponComponent->bNoWeaponMode && CountCalls(TEXT("ShowCombatHUD(false)")) > 0; }},
		{TEXT("HUD"), [](const FContextWorld&) { return CountCalls(TEXT("ShowHUD(false,false,false)")) > 0; }},
	};
	return Value;
}

// Runs each check of the table against the world and joins the names that answered true with
// single spaces, giving an empty string when nothing acted. Comparing the whole string catches an
// element that acted without being asked as well as one that failed to act.
FString ActedElements(const FContextWorld& W)
{
	TArray<FString> Names;
	for (const FElement& Element : Elements())
	{
		if (Element.Acted(W))
		{
			Names.Add(Element.Name);
		}
	}
	return FString::Join(Names, TEXT(" "));
}

// Every call of the manager, each with the values that switch all its elements away from play.
struct FCall
{
	const char* Name;
	TFunction<void(UPlayerContextManager&)> Run;
	// The words stand in the order of Elements(), not in the order of the call's arguments,
	// because the comparison is on the whole string.
	const TCHAR* Expected;
};

// Two tests share this table: one runs the calls on a manager that was never possessed and expects
// no effect, the other runs each call in its own world and compares with Expected. The combined
// preset lists no CombatHUD because it also puts the weapon away, and the CombatHUD check does not
// count a hiding in that state. The last entry is the control: its DEFAULT and ENABLE switches
// have to leave everything as it was.
const TArray<FCall>& LockdownCalls()
{
	static const TArray<FCall> Value = {
		{"combined preset", [](UPlayerContextManager& M) { M.SetPlayerContextPreset(UContextTestLockdownPreset::StaticClass()); },
			TEXT("Weapon Movement Input Immortality Flashlight DetectiveMode Frame ObjectiveMarkers LootInfo HUD")},
		{"gameplay preset", [](UPlayerContextManager& M) { M.SetPlayerGameplayContextPreset(UContextTestLockdownGameplayPreset::StaticClass()); },
			TEXT("Weapon Movement Input Immortality Flashlight DetectiveMode GrabbedObject Melee NightVision")},
		{"UI preset", [](UPlayerContextManager& M) { M.SetPlayerUIContextPreset(UContextTestLockdownUIPreset::StaticClass()); },
			TEXT("Frame ObjectiveMarkers LootInfo CombatHUD HUD")},
		{"custom", [](UPlayerContextManager& M) { M.CustomPlayerContext(false, false, false, false, true, true, true, true, true, false); },
			TEXT("Weapon Movement Input Immortality Flashlight DetectiveMode GrabbedObject Melee NightVision")},
		{"custom UI", [](UPlayerContextManager& M) { M.CustomPlayerUIContext(true, false, false, false, false, false, false); },
			TEXT("Frame ObjectiveMarkers LootInfo CombatHUD HUD")},
		// The flashlight has no switch here.
		{"modify", [](UPlayerContextManager& M)
			{ M.ModifyPlayerContext(S::DISABLE, S::DISABLE, S::DISABLE, S::DISABLE, S::DISABLE, S::ENABLE, S::ENABLE, S::ENABLE, S::ENABLE, S::DISABLE); },
			TEXT("Weapon Movement Input Immortality DetectiveMode GrabbedObject Melee NightVision")},
		{"modify UI", [](UPlayerContextManager& M)
			{ M.ModifyPlayerUIContext(S::ENABLE, S::DISABLE, S::DISABLE, S::DISABLE, S::DISABLE, S::DISABLE, S::DISABLE); },
			TEXT("Frame ObjectiveMarkers LootInfo CombatHUD HUD")},
		{"modify, all DEFAULT", [](UPlayerContextManager& M)
			{ M.ModifyPlayerContext(S::DEFAULT, S::ENABLE, S::ENABLE, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT); },
			TEXT("")},
	};
	return Value;
}
} // namespace

// Owns the one world a test works in. SetUp makes it, Remake swaps it for a new one in the middle
// of a test, and TearDown destroys it. Pointers taken from W, such as its manager or player, are
// dead after Remake and have to be read again.
class PlayerContextTest : public ::testing::Test
{
protected:
	// A failed ASSERT here keeps the test body from running, so the tests can use the world's
	// pointers without checking them again.
	void SetUp() override
	{
		Remake();
		ASSERT_TRUE(W->IsReady());
	}

	void TearDown() override { W.Reset(); }

	// A fresh world; the old one goes first (one test world at a time).
	void Remake()
	{
		// Assigning the new world directly would construct it while the old one was still alive,
		// because the right side is evaluated before the old pointer is released.
		W.Reset();
		W = MakeUnique<FContextWorld>();
	}

	TUniquePtr<FContextWorld> W;
};

// Uses two controllers: the world's own, which has possessed its player, and an idle one that gets
// the calls. After checking that the calls left no trace, it lets the idle one possess a pawn and
// shows that the same manager then works.
TEST_F(PlayerContextTest, NothingIsAppliedBeforeTheFirstPossession)
{
	// The constructor of FContextWorld took this value right after the world came up, before it
	// touched the elements.
	EXPECT_TRUE(W->bManagerActiveAfterPossession);
	// A second controller that never possessed: its manager ignores every call.
	AMyPlayerController* Idle = W->World.Spawn<AMyPlayerController>();
	ASSERT_TRUE(Idle && Idle->PlayerContextManager);
	UPlayerContextManager* Manager = Idle->PlayerContextManager;
	EXPECT_FALSE(Manager->IsActive());
	for (const FCall& Call : LockdownCalls())
	{
		SCOPED_TRACE(Call.Name);
		Call.Run(*Manager);
		// The base class is what the manager reports while no combined preset is active. Checking
		// inside the loop lets the trace name the call that broke the rule.
		EXPECT_EQ(Manager->GetActivePresetClass(), UPlayerContextPreset::StaticClass());
		EXPECT_TRUE(Manager->GetActivePresetSettings().bWeaponEnabled);
		EXPECT_TRUE(Manager->GetActivePresetSettings().bInputEnabled);
		EXPECT_TRUE(Manager->GetActivePresetSettings().bCombatHUDEnabled);
	}
	// The calls must not have leaked to the first controller's player or HUD either.
	EXPECT_EQ(ActedElements(*W), FString());

	// Its first possession switches it on; the flags start at their initial values.
	AContextTestPlayer* Pawn = W->World.Spawn<AContextTestPlayer>(AContextTestPlayer::StaticClass(), FTransform(FVector(300.0, 0.0, 0.0)));
	ASSERT_NE(Pawn, nullptr);
	Idle->Possess(Pawn);
	EXPECT_TRUE(Manager->IsActive());
	// Only the movement switch is not DEFAULT. A DISABLE acts when the stored movement flag is
	// still true, so this also proves that the ignored calls stored nothing: had one of them left
	// the flag false, the request would count as no change and the pawn would keep its mode.
	Manager->ModifyPlayerContext(S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DISABLE, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT);
	EXPECT_EQ(Pawn->GetCharacterMovement()->MovementMode, MOVE_None);
}

// Runs the whole table, each entry against a world of its own. The manager remembers flags between
// calls, so in a shared world a later call could find its values already stored and do nothing.
TEST_F(PlayerContextTest, EachCallSwitchesItsOwnElements)
{
	for (const FCall& Call : LockdownCalls())
	{
		SCOPED_TRACE(Call.Name);
		Remake();
		ASSERT_TRUE(W->IsReady());
		// Confirms the clean start, so whatever is reported after the call was caused by the call.
		ASSERT_EQ(ActedElements(*W), FString());
		Call.Run(*W->Manager);
		EXPECT_EQ(ActedElements(*W), FString(Call.Expected));
	}
}

// Sends the same request twice and puts the element back by hand in between. The manager does not
// learn of that reset, so the second request tells whether it compares with its stored flag or
// simply acts.
TEST_F(PlayerContextTest, StateElementsActOnceAndOneShotElementsOnEveryRequest)
{
	struct FCase
	{
		// The single name expected from ActedElements after the first request, so each request
		// must move this element and no other.
		const TCHAR* Element;
		TFunction<void(UPlayerContextManager&)> Request;
		// Puts the element back where the request would move it from (the heard calls are
		// forgotten in any case).
		TFunction<void(const FContextWorld&)> Undo;
		// True for a one-shot element, which must act again on the repeated request. False for a
		// state element, which must stay where Undo put it because the stored flag already has the
		// requested value.
		bool bEveryRequest;
	};
	// Each request moves one element and leaves the others at DEFAULT. The flashlight goes through
	// CustomPlayerContext, since ModifyPlayerContext has no switch for it, and the remaining
	// arguments there repeat the values of normal play. The HUD case disables three switches
	// together because its check looks for a ShowHUD call with all three flags false.
	const FCase Cases[] = {
		{TEXT("Weapon"), [](UPlayerContextManager& M) { M.ModifyPlayerContext(S::DISABLE, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT); },
			[](const FContextWorld& W) { W.Player->WeaponComponent->EnableNoWeaponMode(false, false, false, false); }, false},
		{TEXT("Movement"), [](UPlayerContextManager& M) { M.ModifyPlayerContext(S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DISABLE, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT); },
			[](const FContextWorld& W) { W.Player->GetCharacterMovement()->SetMovementMode(MOVE_Walking); }, false},
		{TEXT("Input"), [](UPlayerContextManager& M) { M.ModifyPlayerContext(S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DISABLE, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT); },
			[](const FContextWorld& W) { W.Player->EnableInput(W.Controller); }, false},
		{TEXT("Immortality"), [](UPlayerContextManager& M) { M.ModifyPlayerContext(S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::ENABLE, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT); },
			[](const FContextWorld& W) { W.Player->HealthComponent->bCanHealthBeDecreased = true; }, false},
		{TEXT("Melee"), [](UPlayerContextManager& M) { M.ModifyPlayerContext(S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DISABLE); },
			[](const FContextWorld& W) { W.Player->WeaponComponent->bMeleeEnabled = true; }, false},
		{TEXT("Frame"), [](UPlayerContextManager& M) { M.ModifyPlayerUIContext(S::ENABLE, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT); },
			[](const FContextWorld&) {}, false},
		{TEXT("ObjectiveMarkers"), [](UPlayerContextManager& M) { M.ModifyPlayerUIContext(S::DEFAULT, S::DISABLE, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT); },
			[](const FContextWorld&) {}, false},
		{TEXT("LootInfo"), [](UPlayerContextManager& M) { M.ModifyPlayerUIContext(S::DEFAULT, S::DEFAULT, S::DISABLE, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT); },
			[](const FContextWorld& W) { W.HUD->LootInfo->SetVisibility(ESlateVisibility::HitTestInvisible); }, false},
		{TEXT("Flashlight"), [](UPlayerContextManager& M) { M.CustomPlayerContext(true, false, true, true, false, false, false, true, false, true); },
			[](const FContextWorld& W) { W.Player->FlashlightComponent->SetFlashlightState(true); }, true},
		{TEXT("DetectiveMode"), [](UPlayerContextManager& M) { M.ModifyPlayerContext(S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::ENABLE, S::DEFAULT, S::DEFAULT, S::DEFAULT); },
			[](const FContextWorld& W) { W.Player->DetectiveModeComponent->SetDetectiveModeActiveState(true); }, true},
		{TEXT("GrabbedObject"), [](UPlayerContextManager& M) { M.ModifyPlayerContext(S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::ENABLE, S::DEFAULT); },
			[](const FContextWorld& W) { W.Player->Thrower->SetState(EThrowingState::HOLDING); }, true},
		{TEXT("NightVision"), [](UPlayerContextManager& M) { M.ModifyPlayerContext(S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::ENABLE, S::DEFAULT, S::DEFAULT); },
			[](const FContextWorld& W) { W.Player->PlayerNightVisionMode->SetNightVisionModeEnabled(false); }, true},
		{TEXT("CombatHUD"), [](UPlayerContextManager& M) { M.ModifyPlayerUIContext(S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DISABLE); },
			[](const FContextWorld&) {}, true},
		{TEXT("HUD"), [](UPlayerContextManager& M) { M.ModifyPlayerUIContext(S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DISABLE, S::DISABLE, S::DISABLE, S::DEFAULT); },
			[](const FContextWorld&) {}, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString(Case.Element));
		// A world per case keeps the flags stored by one case from turning the next case's first
		// request into a repetition.
		Remake();
		ASSERT_TRUE(W->IsReady());
		Case.Request(*W->Manager);
		EXPECT_EQ(ActedElements(*W), FString(Case.Element)) << "the first request acts";
		// Goes straight to the component or widget and past the manager, whose stored flag keeps
		// the value of the first request.
		Case.Undo(*W);
		// For the elements that are read from the log this is the real undo, which is why some
		// cases have an empty Undo.
		Calls().Reset();
		Case.Request(*W->Manager);
		// Two traces: Movement goes to MOVE_None, Undo sets walking, and the second DISABLE equals
		// the stored false, so walking stays and the string is empty. Flashlight goes off, Undo
		// lights it, and the second request puts it out again, so the string is "Flashlight".
		EXPECT_EQ(ActedElements(*W), Case.bEveryRequest ? FString(Case.Element) : FString()) << "the repeated request";
	}
}

TEST_F(PlayerContextTest, LiftingABlockNeverSwitchesAnythingOn)
{
	// Flashlight, detective mode and the grabbed object: false does nothing.
	W->Player->FlashlightComponent->SetFlashlightState(false);
	// All three elements start switched off here, the reverse of the prepared world, because only
	// then could a wrong switching on be seen.
	W->Player->DetectiveModeComponent->SetDetectiveModeActiveState(false);
	W->Player->Thrower->SetState(EThrowingState::IDLE);
	// Differs from the Flashlight request of the previous test in the eighth argument alone, which
	// is false here, so no block is asked for.
	W->Manager->CustomPlayerContext(true, false, true, true, false, false, false, false, false, true);
	W->Manager->SetPlayerGameplayContextPreset(UPlayerGameplayContextPreset::StaticClass());
	EXPECT_FALSE(W->Player->FlashlightComponent->IsFlashlightOn());
	EXPECT_FALSE(W->Player->DetectiveModeComponent->IsDetectiveModeActive());
	EXPECT_EQ(W->Player->Thrower->GetThrowingState(), EThrowingState::IDLE);

	// The frame closes the loot window and the weapon circle and hides the interaction text;
	// lifting it only brings the text back.
	UFPPPawnInteractionComponent* Interaction = W->Player->PawnInteractionComponent;
	// The first argument is the frame. The others are true, so the loot window, weapon circle and
	// text react to the frame and not to switches of their own.
	W->Manager->CustomPlayerUIContext(true, true, true, true, true, true, true);
	EXPECT_EQ(CountCalls(TEXT("Hide()")), 1);
	EXPECT_EQ(CountCalls(TEXT("ShowWeaponCircle(false,false)")), 1);
	EXPECT_TRUE(Interaction->bInteractionTextHidden);
	// Without this the counts below would still include the calls made when the frame came on.
	Calls().Reset();
	W->Manager->CustomPlayerUIContext(false, true, true, true, true, true, true);
	EXPECT_EQ(CountCalls(TEXT("ShowCutsceneFrame(false)")), 1);
	EXPECT_EQ(CountCalls(TEXT("Hide()")), 0);
	EXPECT_EQ(CountCalls(TEXT("ShowWeaponCircle(false,false)")), 0);
	EXPECT_FALSE(Interaction->bInteractionTextHidden);

	// Markers hidden come back through the HUD's own mode; loot info becomes hit-test invisible.
	W->Manager->CustomPlayerUIContext(false, false, false, true, true, true, true);
	// Emptied after the hiding, so the count covers the way back alone.
	Calls().Reset();
	// The second and third arguments go from false to true while the frame stays off, so markers
	// and loot info are the elements that change.
	W->Manager->CustomPlayerUIContext(false, true, true, true, true, true, true);
	EXPECT_EQ(CountCalls(TEXT("RestoreObjectiveMarkersVisibilityMode()")), 1);
	EXPECT_EQ(W->HUD->LootInfo->GetVisibility(), ESlateVisibility::HitTestInvisible);
}

// First shows that a proper combined preset is taken, then sends the refused classes to a new
// world, and last checks which calls change the active preset class.
TEST_F(PlayerContextTest, PresetsOfTheWrongFamilyOrTheBaseClassAreIgnored)
{
	// The positive control: without it, a manager that refused every preset would pass the checks
	// below.
	W->Manager->SetPlayerContextPreset(UContextTestLockdownPreset::StaticClass());
	ASSERT_EQ(W->Manager->GetActivePresetClass(), UContextTestLockdownPreset::StaticClass());
	Remake();
	ASSERT_TRUE(W->IsReady());
	// TSubclassOf can be built from a plain UClass pointer, so a class of another family gets past
	// the compiler and has to be turned down at run time.
	const TFunction<void(UPlayerContextManager&)> Refused[] = {
		[](UPlayerContextManager& M) { M.SetPlayerContextPreset(nullptr); },
		[](UPlayerContextManager& M) { M.SetPlayerContextPreset(UPlayerContextPreset::StaticClass()); },
		[](UPlayerContextManager& M) { M.SetPlayerContextPreset(TSubclassOf<UPlayerContextPreset>(UContextTestLockdownGameplayPreset::StaticClass())); },
		[](UPlayerContextManager& M) { M.SetPlayerGameplayContextPreset(UPlayerGameplayContextPreset::StaticClass()); },
		[](UPlayerContextManager& M) { M.SetPlayerGameplayContextPreset(TSubclassOf<UPlayerGameplayContextPreset>(UContextTestLockdownPreset::StaticClass())); },
		[](UPlayerContextManager& M) { M.SetPlayerUIContextPreset(UPlayerUIContextPreset::StaticClass()); },
	};
	// One world is enough for all of them, because a refused call leaves nothing behind that the
	// next could trip over. The state is compared once, after the last call.
	for (const TFunction<void(UPlayerContextManager&)>& Call : Refused)
	{
		Call(*W->Manager);
	}
	EXPECT_EQ(ActedElements(*W), FString());
	EXPECT_EQ(W->Manager->GetActivePresetClass(), UPlayerContextPreset::StaticClass());

	// Only a combined preset becomes the active one; custom and modify calls reset it.
	W->Manager->SetPlayerContextPreset(UContextTestLockdownPreset::StaticClass());
	// Gameplay and UI presets switch their elements without taking the place of the active
	// combined preset.
	W->Manager->SetPlayerGameplayContextPreset(UContextTestLockdownGameplayPreset::StaticClass());
	W->Manager->SetPlayerUIContextPreset(UContextTestLockdownUIPreset::StaticClass());
	EXPECT_EQ(W->Manager->GetActivePresetClass(), UContextTestLockdownPreset::StaticClass());
	// Even a modify call with nothing but DEFAULT drops the active preset back to the base class.
	W->Manager->ModifyPlayerUIContext(S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT);
	EXPECT_EQ(W->Manager->GetActivePresetClass(), UPlayerContextPreset::StaticClass());
}

// ShowHUD carries three flags in one call, so a request that changes some of them has to fill in
// the rest from what the HUD shows at that moment.
TEST_F(PlayerContextTest, DefaultHudSwitchesResendWhatTheHudShows)
{
	// The order is overlays, HUD, texts. Mixed values make a flag that was swapped or reset
	// visible in the logged text.
	W->HUD->ShowHUD(true, false, true);
	// Drops the entry of the call above, as the next check compares the whole log.
	Calls().Reset();
	W->Manager->ModifyPlayerUIContext(S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT);
	EXPECT_EQ(Calls(), TArray<FString>{TEXT("ShowHUD(true,false,true)")});
	// From (true,false,true): the fourth switch enables the HUD, the fifth leaves the texts at
	// true, and the sixth disables the overlays, giving ShowHUD(false,true,true). The order of the
	// switches differs from the order of the ShowHUD arguments.
	W->Manager->ModifyPlayerUIContext(S::DEFAULT, S::DEFAULT, S::DEFAULT, S::ENABLE, S::DEFAULT, S::DISABLE, S::DEFAULT);
	EXPECT_EQ(Calls().Last(), FString(TEXT("ShowHUD(false,true,true)")));
}

// The flags belong to the manager and not to the pawn, so after a change of pawn the stored values
// and the real state of the components can differ. The steps follow from that and build on each
// other, so their order matters.
TEST_F(PlayerContextTest, StoredFlagsOutliveANewPossession)
{
	// Leaves movement stored as false and immortality as true.
	W->Manager->ModifyPlayerContext(S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DISABLE, S::DEFAULT, S::ENABLE, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT);
	AContextTestPlayer* Next = W->World.Spawn<AContextTestPlayer>(AContextTestPlayer::StaticClass(), FTransform(FVector(300.0, 0.0, 0.0)));
	ASSERT_NE(Next, nullptr);
	// The same controller takes the second pawn, so its manager is initialized again with the
	// flags still in place.
	W->Controller->Possess(Next);
	ASSERT_TRUE(W->Manager->IsActive());
	// Kept for comparison. If the new pawn happened to start in MOVE_None, the next check could
	// not tell a skipped request from one that acted.
	const EMovementMode NextMode = Next->GetCharacterMovement()->MovementMode;
	ASSERT_NE(NextMode, MOVE_None) << "nothing is re-applied to the new pawn";

	// Asking for what is stored does nothing, whatever the new pawn's state.
	W->Manager->ModifyPlayerContext(S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DISABLE, S::DEFAULT, S::ENABLE, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT);
	EXPECT_EQ(Next->GetCharacterMovement()->MovementMode, NextMode);
	EXPECT_TRUE(Next->HealthComponent->bCanHealthBeDecreased);
	const FPlayerContextPresetData Stored = W->Manager->GetActivePresetSettings();
	EXPECT_FALSE(Stored.bMovementEnabled);
	EXPECT_TRUE(Stored.bImmortalityEnabled);

	// The new pawn's components are the ones switched from now on.
	W->Manager->ModifyPlayerContext(S::DEFAULT, S::DEFAULT, S::DEFAULT, S::ENABLE, S::DEFAULT, S::DISABLE, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT);
	// The line above went to the opposite values, so both calls are real changes: movement from
	// stored false to true, then back to false. That brings the flags and the new pawn into step
	// again.
	W->Manager->ModifyPlayerContext(S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DISABLE, S::DEFAULT, S::ENABLE, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT);
	EXPECT_EQ(Next->GetCharacterMovement()->MovementMode, MOVE_None);
	EXPECT_FALSE(Next->HealthComponent->bCanHealthBeDecreased);

	// A possession without a pawn leaves the elements nothing to act on; the flags wait.
	W->Manager->InitializeManager(nullptr);
	// The request reaches neither the old pawn nor the store: Next stays in MOVE_None and the
	// stored movement flag stays false.
	W->Manager->ModifyPlayerContext(S::DEFAULT, S::DEFAULT, S::DEFAULT, S::ENABLE, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT);
	EXPECT_EQ(Next->GetCharacterMovement()->MovementMode, MOVE_None);
	EXPECT_FALSE(W->Manager->GetActivePresetSettings().bMovementEnabled);
}

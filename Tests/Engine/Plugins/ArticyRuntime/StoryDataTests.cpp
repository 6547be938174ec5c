// Story data assets: objects built from content JSON through reflection, looked up in a world's
// database by id and by technical name, the object interfaces on them, and faulty files.

#include "ArticyDatabase.h"
#include "Content/ContentAssetHandler.h"
#include "Content/ContentLoader.h"
#include "Logging/ScopedLogCapture.h"
#include "Objects/ArticyStoryData.h"
#include "StoryTestSettings.h"
#include "StoryTestTypes.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// Both ids must agree with the story fixture's content: the greeting line names IsoldeId as its
// speaker.
const FArticyId IsoldeId(0x0100000000000010ull);
const FArticyId GreetingId(0x0100000000000020ull);
}

namespace StoryDataTestsPrivate
{
class StoryDataTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// A fatal failure in SetUp makes gtest skip the test body, so the tests use Database
		// without checking it again.
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		Database = UArticyDatabase::Get(World.GetWorld());
		ASSERT_NE(Database, nullptr);
	}

	// Members are built in this order and destroyed in reverse. The settings name the story asset
	// that the database loads for itself, so they must exist before the world and outlast it.
	FScopedStorySettings Settings{{TEXT("/Test/Story/Story_Fixture")}};
	FTestWorld World{FTestWorldOptions::WithoutPlayer()};
	// Borrowed from the world, not owned. After UnloadDatabase, a new call to Get returns a
	// different one.
	UArticyDatabase* Database = nullptr;
};
} // namespace StoryDataTestsPrivate

using namespace StoryDataTestsPrivate;

TEST(StoryId, TextFormsReadBackToTheSameId)
{
	const FArticyId Id(0x0100000000001A2Bull);
	EXPECT_EQ(Id.ToString(), TEXT("0x0100000000001A2B"));
	struct FCase
	{
		const TCHAR* Text;
		bool bValid;
		uint64 Value;
	};
	// The decimal row is 2^56 + 6699, the same id as the hex rows. 18446744073709551615 is the
	// largest 64-bit value; one more must be refused, not wrapped round to 0. Hex digits without
	// the 0x prefix, as in "12ab", are refused too.
	const FCase Cases[] = {
		{TEXT("0x0100000000001A2B"), true, 0x0100000000001A2Bull},
		{TEXT("0x0100000000001a2b"), true, 0x0100000000001A2Bull},
		{TEXT("72057594037934635"), true, 0x0100000000001A2Bull},
		{TEXT("18446744073709551615"), true, ~0ull},
		{TEXT("18446744073709551616"), false, 0},
		{TEXT("0x"), false, 0},
		{TEXT("12ab"), false, 0},
		{TEXT(""), false, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		// Made anew for each row, so a refused text can't pass or fail on the id parsed before it.
		// After a refusal it must read 0.
		FArticyId Parsed;
		EXPECT_EQ(FArticyId::FromString(Case.Text, Parsed), Case.bValid);
		EXPECT_EQ(Parsed.Get(), Case.Value);
	}
	// Equal ids must hash alike, or a hashed container would miss an id built separately from the
	// same value.
	EXPECT_EQ(GetTypeHash(Id), GetTypeHash(FArticyId(Id.Get())));
	EXPECT_NE(Id, FArticyId(Id.Get() + 1));
}

TEST_F(StoryDataTest, ObjectsAreFoundByIdAndByTechnicalName)
{
	// The five are the speaker, the greeting line, the condition, the instruction and the spot.
	// The line's two pins are not part of the count.
	EXPECT_EQ(Database->NumObjects(), 5);
	UStoryTestCondition* Condition = Database->GetObjectByName<UStoryTestCondition>(TEXT("Cond_IsoldeTrusts"));
	ASSERT_NE(Condition, nullptr);
	EXPECT_EQ(Condition->GetId(), FArticyId(0x0100000000000030ull)) << "a decimal id";
	EXPECT_EQ(Database->GetObject(Condition->GetId()), Condition);
	EXPECT_EQ(Database->GetObjectByName(TEXT("cond_isoldetrusts")), Condition) << "names compare without case";
	EXPECT_EQ(Database->GetObjectByName(TEXT("Cond_IsoldeTrusts"), 1), nullptr) << "no clones";
	EXPECT_EQ(Database->GetObjectByName<UStoryTestInstruction>(TEXT("Cond_IsoldeTrusts")), nullptr) << "typed lookups check the class";
	EXPECT_EQ(Database->GetObject(FArticyId(0x01000000000000FFull)), nullptr);
	EXPECT_EQ(Database->GetObjectByName(TEXT("Nobody")), nullptr);
	EXPECT_EQ(Database->GetObjectsOfClass<UArticyObject>().Num(), 5);
	// Asking for a base class also returns objects of derived ones: the one condition found here
	// is a UStoryTestCondition.
	EXPECT_EQ(Database->GetObjectsOfClass<UArticyCondition>().Num(), 1);
	EXPECT_EQ(Condition->DisplayName.ToString(), TEXT("Isolde trusts us"));

	// The condition's and the instruction's scripts run through this world's scripts object.
	ASSERT_NE(Condition->Expression, nullptr);
	EXPECT_EQ(Condition->Expression->Expression, UStoryTestExpressoScripts::IsoldeAtLeastFour);
	UStoryTestInstruction* Instruction = Database->GetObjectByName<UStoryTestInstruction>(TEXT("Ins_IsoldeLikesIt"));
	ASSERT_NE(Instruction, nullptr);
	ASSERT_NE(Instruction->Expression, nullptr);
	EXPECT_EQ(Instruction->GetExpression(), Instruction->Expression) << "the base finds the game class's Expression by name";
	UArticyGlobalVariables* Globals = Database->GetGVs();
	// Order matters: the condition is false on fresh variables, and the instruction's runs are
	// what make it true. The second run and the last check pass no variables, only the world, and
	// the script must then work on that world's running instance.
	EXPECT_FALSE(Condition->Evaluate(Globals));
	EXPECT_TRUE(Instruction->Execute(Globals));
	EXPECT_TRUE(Instruction->Expression->Execute(nullptr, nullptr, World.GetWorld()));
	EXPECT_TRUE(Condition->Evaluate(Globals));
	EXPECT_TRUE(Condition->Expression->Evaluate(nullptr, nullptr, World.GetWorld()));
	// The base class has no Expression property of its own, so the lookup by name finds nothing.
	// Evaluate and Execute must take that as false instead of following a null pointer.
	UArticyCondition* Bare = NewObject<UArticyCondition>();
	EXPECT_EQ(Bare->GetExpression(), nullptr);
	EXPECT_FALSE(Bare->Evaluate(Globals)) << "a condition without a script holds nothing";
	EXPECT_FALSE(NewObject<UArticyInstruction>()->Execute(Globals));

	// Pins are story objects of their own, made inside their node.
	UStoryTestDialogueFragment* Line = Database->GetObject<UStoryTestDialogueFragment>(GreetingId);
	ASSERT_NE(Line, nullptr);
	ASSERT_EQ(Line->InputPins.Num(), 1);
	ASSERT_EQ(Line->OutputPins.Num(), 1);
	EXPECT_EQ(Line->InputPins[0]->GetId(), FArticyId(0x0100000000000021ull));
	// A pin has two links back to its node: Owner stores the node's id as data, while the outer is
	// the node object itself.
	EXPECT_EQ(Line->InputPins[0]->Owner, GreetingId);
	EXPECT_EQ(Line->InputPins[0]->GetOuter(), Line);
	ASSERT_NE(Line->InputPins[0]->Text, nullptr);
	EXPECT_TRUE(Line->InputPins[0]->Text->Evaluate(Globals));
	// A pin without a script has a null Text rather than an empty script object, so code that
	// walks pins must check before evaluating.
	EXPECT_EQ(Line->OutputPins[0]->Text, nullptr);
	EXPECT_EQ(Line->OutputPins[0]->Connections, TArray<FArticyId>({FArticyId(0x0100000000000031ull)}));

	// The same ids again are refused, whichever asset brings them.
	FScopedLogCapture Log;
	// The return value counts newly added objects. Each of the five ids is already taken, which
	// gives 0 added, one error apiece and an unchanged total.
	EXPECT_EQ(Database->LoadStoryData(LoadObject<UArticyStoryData>(nullptr, TEXT("/Test/Story/Story_Fixture"))), 0);
	EXPECT_EQ(Log.Count(ELogVerbosity::Error), 5);
	EXPECT_EQ(Database->NumObjects(), 5);

	Database->UnloadDatabase();
	// The old database can still be asked after unloading and answers null.
	EXPECT_EQ(Database->GetObject(GreetingId), nullptr);
	UArticyDatabase* Reloaded = UArticyDatabase::Get(World.GetWorld());
	EXPECT_NE(Reloaded, Database);
	// Same address as before the unload: a database hands out the asset's own objects, not copies
	// of them.
	EXPECT_EQ(Reloaded->GetObject(GreetingId), Line) << "the story data asset stays loaded";
}

TEST_F(StoryDataTest, InterfacesReadAndWriteTheirNamedProperties)
{
	UStoryTestDialogueFragment* Line = Database->GetObject<UStoryTestDialogueFragment>(GreetingId);
	ASSERT_NE(Line, nullptr);
	IArticyObjectWithText& WithText = *Line;
	EXPECT_EQ(WithText.GetText().ToString(), TEXT("Evening, detective."));
	// The cast picks the interface's own getter. It is a conversion to a base class that the
	// compiler checks, so a class that drops the interface stops compiling here.
	EXPECT_EQ(static_cast<IArticyObjectWithMenuText&>(*Line).GetMenuText().ToString(), TEXT("Greet"));
	EXPECT_EQ(static_cast<IArticyObjectWithStageDirections&>(*Line).GetStageDirections().ToString(), TEXT("quietly"));
	EXPECT_EQ(static_cast<IArticyObjectWithColor&>(*Line).GetColor(), FLinearColor(1.f, 0.5f, 0.f, 1.f));
	EXPECT_EQ(static_cast<IArticyObjectWithPosition&>(*Line).GetPosition(), FVector2D(120.0, 40.0));
	EXPECT_EQ(static_cast<IArticyObjectWithZIndex&>(*Line).GetZIndex(), 3.f);
	// The extra parentheses are needed: without them the preprocessor would split the macro's
	// arguments at the comma inside the braces.
	EXPECT_EQ(static_cast<IArticyObjectWithSize&>(*Line).GetSize(), (FArticySize{200.f, 80.f}));
	EXPECT_EQ(static_cast<IArticyObjectWithShortId&>(*Line).GetShortId(), 77);
	EXPECT_EQ(static_cast<IArticyObjectWithExternalId&>(*Line).GetExternalId(), TEXT("ext-20"));

	// The getter reads the object's own value: a set through the interface is a set of the property.
	WithText.SetText(FText::FromString(TEXT("Late again.")));
	EXPECT_EQ(Line->Text.ToString(), TEXT("Late again."));
	// The addresses are compared, not the texts: GetText returns a reference to the property
	// itself, which shows later writes and lives as long as the object.
	EXPECT_EQ(&WithText.GetText(), &Line->Text);

	IArticyObjectWithSpeaker& WithSpeaker = *Line;
	EXPECT_EQ(WithSpeaker.GetSpeakerId(), IsoldeId);
	// The property holds just an id, so turning it into an object needs a world, whose database
	// does the lookup.
	UArticyObject* Isolde = WithSpeaker.GetSpeaker(World.GetWorld());
	ASSERT_NE(Isolde, nullptr);
	EXPECT_EQ(Isolde->GetTechnicalName(), FName(TEXT("Chr_Isolde")));
	// A null object is stored as the null id, which then resolves to null again. Setting the
	// object back stores its id, not a pointer.
	WithSpeaker.SetSpeaker(nullptr);
	EXPECT_TRUE(Line->Speaker.IsNull());
	EXPECT_EQ(WithSpeaker.GetSpeaker(World.GetWorld()), nullptr);
	WithSpeaker.SetSpeaker(Isolde);
	EXPECT_EQ(Line->Speaker, IsoldeId);

	UStoryTestEntity* Entity = Cast<UStoryTestEntity>(Isolde);
	ASSERT_NE(Entity, nullptr);
	IArticyObjectWithAttachments& WithAttachments = *Entity;
	EXPECT_EQ(WithAttachments.GetAttachments().Num(), 2);
	// Reading as objects can shorten the list: two ids are stored and one resolves, so positions
	// in the two arrays need not match.
	const TArray<UArticyObject*> Attached = WithAttachments.GetAttachmentObjects(World.GetWorld());
	EXPECT_EQ(Attached, TArray<UArticyObject*>({Line})) << "an id the database lacks is skipped";
	// Writing does not skip: the null entry becomes a null id and keeps its place, so two objects
	// in give two ids out.
	WithAttachments.SetAttachmentObjects({Line, nullptr});
	EXPECT_EQ(Entity->Attachments, TArray<FArticyId>({GreetingId, FArticyId()}));
	EXPECT_EQ(static_cast<IArticyObjectWithDisplayName&>(*Entity).GetDisplayName().ToString(), TEXT("Isolde"));
	UArticyPreviewImage* Preview = static_cast<IArticyObjectWithPreviewImage&>(*Entity).GetPreviewImage();
	ASSERT_NE(Preview, nullptr);
	EXPECT_EQ(Preview->Asset, FArticyId(0x0100000000000099ull));
	EXPECT_EQ(Preview->ViewBox, (FArticyRect{0.f, 0.f, 64.f, 32.f}));

	UStoryTestSpot* Spot = Database->GetObjectByName<UStoryTestSpot>(TEXT("Spot_Bar"));
	ASSERT_NE(Spot, nullptr);
	EXPECT_EQ(static_cast<IArticyObjectWithVertices&>(*Spot).GetVertices(), TArray<FVector2D>({FVector2D(1.0, 2.0), FVector2D(3.0, 4.0)}));
	EXPECT_EQ(static_cast<IArticyObjectWithTarget&>(*Spot).GetTarget(World.GetWorld()), Line);
	UArticyTransformation* Transform = static_cast<IArticyObjectWithTransform&>(*Spot).GetTransform();
	ASSERT_NE(Transform, nullptr);
	EXPECT_EQ(Transform->Rotation, 90.f);
	EXPECT_EQ(Transform->Translation, FVector2D(5.0, 6.0));
}

TEST(StoryObjectInterfaces, AClassWithoutTheNamedPropertyReadsZeroAndIgnoresSets)
{
	// The hub has properties with the right name but another type, and Title with the right type
	// but another name. A lookup must match on both, or it would read one type's memory as
	// another's.
	UStoryTestMisnamedHub* Hub = NewObject<UStoryTestMisnamedHub>();
	Hub->Text = TEXT("a string, not a text");
	Hub->Title = FText::FromString(TEXT("not DisplayName"));
	Hub->Speaker = 12;
	Hub->PreviewImage = NewObject<UArticyTransformation>(Hub);
	Hub->ZIndex = 4;

	IArticyObjectWithText& WithText = *Hub;
	WithText.SetText(FText::FromString(TEXT("ignored")));
	EXPECT_TRUE(WithText.GetText().IsEmpty());
	// The field is checked directly as well as through the getter, since a getter that returns
	// empty would hide a write that had gone through.
	EXPECT_EQ(Hub->Text, TEXT("a string, not a text"));

	IArticyObjectWithDisplayName& WithDisplayName = *Hub;
	WithDisplayName.SetDisplayName(FText::FromString(TEXT("ignored")));
	EXPECT_TRUE(WithDisplayName.GetDisplayName().IsEmpty());

	IArticyObjectWithSpeaker& WithSpeaker = *Hub;
	WithSpeaker.SetSpeakerId(FArticyId(5));
	EXPECT_TRUE(WithSpeaker.GetSpeakerId().IsNull());
	EXPECT_EQ(Hub->Speaker, 12);

	IArticyObjectWithColor& WithColor = *Hub;
	WithColor.SetColor(FLinearColor(1.f, 1.f, 1.f, 1.f));
	// Alpha has to be 0 too, which sets this value apart from opaque black with its alpha of 1.
	EXPECT_EQ(WithColor.GetColor(), FLinearColor(0.f, 0.f, 0.f, 0.f)) << "all four channels 0";

	IArticyObjectWithPreviewImage& WithPreview = *Hub;
	// Here both types are object pointers, so the class they point to has to be compared as well.
	// Storing the image would leave a property declared for one class holding another.
	WithPreview.SetPreviewImage(NewObject<UArticyPreviewImage>(Hub));
	EXPECT_EQ(WithPreview.GetPreviewImage(), nullptr);
	EXPECT_TRUE(Hub->PreviewImage->IsA<UArticyTransformation>());

	IArticyObjectWithAttachments& WithAttachments = *Hub;
	WithAttachments.SetAttachments({FArticyId(3)});
	EXPECT_TRUE(WithAttachments.GetAttachments().IsEmpty());

	IArticyObjectWithZIndex& WithZIndex = *Hub;
	WithZIndex.SetZIndex(2.f);
	EXPECT_EQ(WithZIndex.GetZIndex(), 0.f);
	EXPECT_EQ(Hub->ZIndex, 4);
}

TEST(StoryDataFile, AFaultyFileReportsEachProblemAndLoadsTheRest)
{
	// A plain test without the fixture class, so the test content must be mounted here before the
	// path can be loaded.
	MountTestFixtureContent();
	FScopedLogCapture Log;
	UArticyStoryData* Data = LoadObject<UArticyStoryData>(nullptr, TEXT("/Test/Story/Story_Malformed"));
	ASSERT_NE(Data, nullptr);
	TArray<FString> Names;
	for (const UArticyObject* Object : Data->Objects)
	{
		Names.Add(Object->GetTechnicalName().ToString());
	}
	// Five records in the file leave two objects. A faulty property costs just that property,
	// while a bad class or id costs the whole object.
	EXPECT_EQ(Names, TArray<FString>({TEXT("Cond_Kept"), TEXT("DFr_BadShortId")}));

	const TArray<FContentLoadError> Errors = FContentLoader::Get().GetLoadErrors(TEXT("/Test/Story/Story_Malformed"));
	TArray<FString> Places;
	for (const FContentLoadError& Error : Errors)
	{
		EXPECT_TRUE(Error.File.EndsWith(TEXT("Story/Story_Malformed.json"))) << *Error.File;
		Places.Add(Error.Property);
	}
	// The indices are positions in the file, and the errors come in file order. Cond_Kept is
	// Objects[1] here but Data->Objects[0] in the loaded asset, because the record before it was
	// dropped.
	const TArray<FString> Expected = {
		TEXT("Objects[0] (Ghost).Class"),
		TEXT("Objects[1] (Cond_Kept).Properties.Colour"),
		TEXT("Objects[1] (Cond_Kept).Properties.Expression.Weight"),
		TEXT("Objects[2] (DFr_BadShortId).Properties.ShortId"),
		TEXT("Objects[3] (Cond_Twin).Id"),
		TEXT("Objects[4] (Cond_NoId).Id"),
	};
	EXPECT_EQ(Places, Expected);
	// Fatal, because Errors[4] is read next and a shorter list would be indexed out of range.
	ASSERT_EQ(Errors.Num(), Expected.Num());
	// The error for a repeated id names the record that already holds it and the id itself, so
	// both places can be found from one message. The first holder is kept and the later one
	// refused.
	EXPECT_TRUE(Errors[4].Problem.Contains(TEXT("Objects[1] (Cond_Kept)"))) << *Errors[4].Problem;
	EXPECT_TRUE(Errors[4].Problem.Contains(TEXT("0x0200000000000002"))) << *Errors[4].Problem;

	const UStoryTestCondition* Kept = Cast<UStoryTestCondition>(Data->Objects[0]);
	ASSERT_NE(Kept, nullptr);
	EXPECT_EQ(Kept->DisplayName.ToString(), TEXT("kept"));
	ASSERT_NE(Kept->Expression, nullptr);
	EXPECT_EQ(Kept->Expression->Expression, UStoryTestExpressoScripts::IsoldeAtLeastFour) << "the rest of a faulty inline object loads";
	const UStoryTestDialogueFragment* Line = Cast<UStoryTestDialogueFragment>(Data->Objects[1]);
	ASSERT_NE(Line, nullptr);
	EXPECT_EQ(Line->Text.ToString(), TEXT("still here"));
	// The refused ShortId leaves the property at 0, and the text of the same object still loads.
	EXPECT_EQ(Line->ShortId, 0);
}

// Ids above 2^53 written as whole numbers keep every bit: two ids one apart are two objects.
TEST(StoryDataFile, WholeNumberIdsKeepEveryBit)
{
	MountTestFixtureContent();
	FScopedLogCapture Log;
	const UArticyStoryData* Data = LoadObject<UArticyStoryData>(nullptr, TEXT("/Test/Story/Story_WholeNumberIds"));
	ASSERT_NE(Data, nullptr);
	const TArray<FContentLoadError> Errors = FContentLoader::Get().GetLoadErrors(TEXT("/Test/Story/Story_WholeNumberIds"));
	for (const FContentLoadError& Error : Errors)
	{
		// Prints each load error in full and carries on, where comparing the count with 0 would
		// show just a number.
		ADD_FAILURE() << *Error.ToString();
	}
	ASSERT_EQ(Data->Objects.Num(), 4);
	// Between 2^56 and 2^57 a double can hold just every sixteenth whole number, so ids ending in
	// 1A2C and 1A2D would both become 1A30 if they passed through one.
	EXPECT_EQ(Data->Objects[0]->GetId(), FArticyId(0x0100000000001A2Cull));
	EXPECT_EQ(Data->Objects[1]->GetId(), FArticyId(0x0100000000001A2Dull));
	// Above the largest signed 64-bit value, so the number must be read as unsigned. As a double
	// it would round up to 2^64, which no longer fits in an id.
	EXPECT_EQ(Data->Objects[2]->GetId(), FArticyId(0xFFFFFFFFFFFFFFFEull));
	const UStoryTestDialogueFragment* Line = Cast<UStoryTestDialogueFragment>(Data->Objects[3]);
	ASSERT_NE(Line, nullptr);
	EXPECT_EQ(Line->GetId(), FArticyId(0x0100000000001A2Full));
	// Ids inside properties and nested pins need the same exact reading as an object's own. This
	// speaker is the second object's id, and a rounded value would no longer point at it.
	EXPECT_EQ(Line->Speaker, FArticyId(0x0100000000001A2Dull));
	ASSERT_EQ(Line->InputPins.Num(), 1);
	EXPECT_EQ(Line->InputPins[0]->GetId(), FArticyId(0x0100000000001A31ull));
	EXPECT_EQ(Line->InputPins[0]->Owner, FArticyId(0x0100000000001A2Full));
}

// The story's object, template and feature classes: their properties in order, the runtime
// interfaces each declares reaching exactly its property, constructor defaults, speakers by
// object, template features, and a story export loaded into these classes.

#include "Engine/World.h"
#include "Interfaces/ArticyObjectProperty.h"
#include "Interfaces/ArticyObjectWithAttachments.h"
#include "Interfaces/ArticyObjectWithColor.h"
#include "Interfaces/ArticyObjectWithDisplayName.h"
#include "Interfaces/ArticyObjectWithExternalId.h"
#include "Interfaces/ArticyObjectWithMenuText.h"
#include "Interfaces/ArticyObjectWithPosition.h"
#include "Interfaces/ArticyObjectWithPreviewImage.h"
#include "Interfaces/ArticyObjectWithShortId.h"
#include "Interfaces/ArticyObjectWithSize.h"
#include "Interfaces/ArticyObjectWithSpeaker.h"
#include "Interfaces/ArticyObjectWithStageDirections.h"
#include "Interfaces/ArticyObjectWithTarget.h"
#include "Interfaces/ArticyObjectWithText.h"
#include "Interfaces/ArticyObjectWithTransform.h"
#include "Interfaces/ArticyObjectWithVertices.h"
#include "Interfaces/ArticyObjectWithZIndex.h"
#include "Objects/ArticyPreviewImage.h"
#include "Objects/ArticyTransformation.h"
#include "ScopedMountPoint.h"
#include "Scripts/ArticyScriptCondition.h"
#include "Scripts/ArticyScriptInstruction.h"
#include "Story/Objects/CorvaneApproval_PropertiesFeature.h"
#include "Story/Objects/CorvaneAsset.h"
#include "Story/Objects/CorvaneComment.h"
#include "Story/Objects/CorvaneCondition.h"
#include "Story/Objects/CorvaneCustomTemplate.h"
#include "Story/Objects/CorvaneCustomTemplate_02.h"
#include "Story/Objects/CorvaneDefaultBasicCharacterFeatureFeature.h"
#include "Story/Objects/CorvaneDefaultBasicCharacterFeature_02Feature.h"
#include "Story/Objects/CorvaneDefaultExtendedCharacterFeatureFeature.h"
#include "Story/Objects/CorvaneDefaultMainCharacterTemplate.h"
#include "Story/Objects/CorvaneDefaultMainCharacterTemplate_02.h"
#include "Story/Objects/CorvaneDefaultMainCharacterTemplate_03.h"
#include "Story/Objects/CorvaneDefaultSupportingCharacterTemplate.h"
#include "Story/Objects/CorvaneDefaultSupportingCharacterTemplate_02.h"
#include "Story/Objects/CorvaneDialogue.h"
#include "Story/Objects/CorvaneDialogueFragment.h"
#include "Story/Objects/CorvaneDocument.h"
#include "Story/Objects/CorvaneEntity.h"
#include "Story/Objects/CorvaneFlowFragment.h"
#include "Story/Objects/CorvaneHub.h"
#include "Story/Objects/CorvaneInstruction.h"
#include "Story/Objects/CorvaneIsRecommended.h"
#include "Story/Objects/CorvaneIsRecommendedFeature.h"
#include "Story/Objects/CorvaneJump.h"
#include "Story/Objects/CorvaneLink.h"
#include "Story/Objects/CorvaneLocation.h"
#include "Story/Objects/CorvaneLocationAnchorSize.h"
#include "Story/Objects/CorvaneLocationImage.h"
#include "Story/Objects/CorvaneLocationText.h"
#include "Story/Objects/CorvanePath.h"
#include "Story/Objects/CorvanePlayer_Character.h"
#include "Story/Objects/CorvanePreviewImageViewBoxModes.h"
#include "Story/Objects/CorvaneSoundFileFeature.h"
#include "Story/Objects/CorvaneSpot.h"
#include "Story/Objects/CorvaneTextObject.h"
#include "Story/Objects/CorvaneUserFolder.h"
#include "Story/Objects/CorvaneVOfile.h"
#include "Story/Objects/CorvaneZone.h"
#include "StoryTestScene.h"
#include "UObject/UnrealType.h"

namespace StoryObjectsTestsPrivate
{
// The class's own properties (or interfaces of the given family), in declaration order.
TArray<FString> OwnProperties(const UClass* Class)
{
	// ExcludeSuper leaves out inherited properties, so a property moved up to the base class
	// disappears from this list and the comparison fails.
	TArray<FString> Names;
	for (TFieldIterator<FProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Names.Add(It->GetName());
	}
	return Names;
}

TArray<FString> Interfaces(const UClass* Class, const TCHAR* Family)
{
	TArray<FString> Names;
	for (const FImplementedInterface& Interface : Class->Interfaces)
	{
		if (Interface.Class && Interface.Class->GetName().StartsWith(Family))
		{
			Names.Add(Interface.Class->GetName().RightChop(FCString::Strlen(Family)));
		}
	}
	return Names;
}

// Runs of whitespace count as one separator and the order of the words is kept, so the expected
// lists can be compared with the reflected ones element by element.
TArray<FString> Split(const FString& Text)
{
	TArray<FString> Words;
	Text.ParseIntoArrayWS(Words);
	return Words;
}

// Writes a value through the interface's setter and reads it back through its getter and through
// the class's own property of that name.
using FRoundTrip = TFunction<bool(UObject* Object)>;

// T must be the property's own C++ type, and it is deduced from Value, so the type of the literal
// passed in matters: 41 looks for an int32 and 2.5f for a float. A property that is not found
// counts as a mismatch instead of being dereferenced.
template<typename T>
bool PropertyHolds(const UObject* Object, const TCHAR* Name, const T& Value)
{
	const T* Held = ArticyObjectProperty::Find<T>(Object, Name);
	return Held && *Held == Value;
}

// FText has no equality operator, so the displayed strings are compared.
bool TextsEqual(const FText& A, const FText& B)
{
	return A.ToString() == B.ToString();
}

// Maps the bare interface name, which is also the name of the property behind it, to a check that
// returns true when the value came through. The map is built on the first call and shared
// afterwards. The checks do not test the result of Cast, which is null for an object whose class
// lacks the interface, so run a check only on a class that declares it.
const TMap<FString, FRoundTrip>& RoundTrips()
{
	static const TMap<FString, FRoundTrip> Trips = {
		{TEXT("Attachments"), [](UObject* O) {
			// Two different ids, so a lost element or a changed order shows up as well as a wrong
			// value.
			const TArray<FArticyId> Ids = {FArticyId(7), FArticyId(9)};
			Cast<IArticyObjectWithAttachments>(O)->SetAttachments(Ids);
			return Cast<IArticyObjectWithAttachments>(O)->GetAttachments() == Ids && PropertyHolds(O, TEXT("Attachments"), Ids); }},
		{TEXT("DisplayName"), [](UObject* O) {
			Cast<IArticyObjectWithDisplayName>(O)->SetDisplayName(FText::FromString(TEXT("Shown")));
			const FText* Held = ArticyObjectProperty::Find<FText>(O, TEXT("DisplayName"));
			return Held && Held->ToString() == TEXT("Shown") && TextsEqual(Cast<IArticyObjectWithDisplayName>(O)->GetDisplayName(), *Held); }},
		{TEXT("PreviewImage"), [](UObject* O) {
			// Compared by pointer: the getter and the property must both give back this very
			// object, not an equal copy.
			UArticyPreviewImage* Image = NewObject<UArticyPreviewImage>(O);
			Cast<IArticyObjectWithPreviewImage>(O)->SetPreviewImage(Image);
			return Cast<IArticyObjectWithPreviewImage>(O)->GetPreviewImage() == Image && ArticyObjectProperty::GetObject<UArticyPreviewImage>(O, TEXT("PreviewImage")) == Image; }},
		{TEXT("Color"), [](UObject* O) {
			// Quarters and halves are exact in binary floating point, so these components can be
			// compared with == after the round trip.
			const FLinearColor Color(0.25f, 0.5f, 0.75f, 1.f);
			Cast<IArticyObjectWithColor>(O)->SetColor(Color);
			return Cast<IArticyObjectWithColor>(O)->GetColor() == Color && PropertyHolds(O, TEXT("Color"), Color); }},
		{TEXT("Text"), [](UObject* O) {
			Cast<IArticyObjectWithText>(O)->SetText(FText::FromString(TEXT("Said")));
			const FText* Held = ArticyObjectProperty::Find<FText>(O, TEXT("Text"));
			return Held && Held->ToString() == TEXT("Said") && TextsEqual(Cast<IArticyObjectWithText>(O)->GetText(), *Held); }},
		{TEXT("ExternalId"), [](UObject* O) {
			Cast<IArticyObjectWithExternalId>(O)->SetExternalId(TEXT("ext-1"));
			return Cast<IArticyObjectWithExternalId>(O)->GetExternalId() == TEXT("ext-1") && PropertyHolds(O, TEXT("ExternalId"), FString(TEXT("ext-1"))); }},
		{TEXT("Position"), [](UObject* O) {
			Cast<IArticyObjectWithPosition>(O)->SetPosition(FVector2D(3.0, 4.0));
			return Cast<IArticyObjectWithPosition>(O)->GetPosition() == FVector2D(3.0, 4.0) && PropertyHolds(O, TEXT("Position"), FVector2D(3.0, 4.0)); }},
		{TEXT("ZIndex"), [](UObject* O) {
			Cast<IArticyObjectWithZIndex>(O)->SetZIndex(2.5f);
			return Cast<IArticyObjectWithZIndex>(O)->GetZIndex() == 2.5f && PropertyHolds(O, TEXT("ZIndex"), 2.5f); }},
		{TEXT("Size"), [](UObject* O) {
			const FArticySize Size{5.f, 6.f};
			Cast<IArticyObjectWithSize>(O)->SetSize(Size);
			return Cast<IArticyObjectWithSize>(O)->GetSize() == Size && PropertyHolds(O, TEXT("Size"), Size); }},
		{TEXT("ShortId"), [](UObject* O) {
			Cast<IArticyObjectWithShortId>(O)->SetShortId(41);
			return Cast<IArticyObjectWithShortId>(O)->GetShortId() == 41 && PropertyHolds(O, TEXT("ShortId"), 41); }},
		{TEXT("MenuText"), [](UObject* O) {
			Cast<IArticyObjectWithMenuText>(O)->SetMenuText(FText::FromString(TEXT("Ask")));
			const FText* Held = ArticyObjectProperty::Find<FText>(O, TEXT("MenuText"));
			return Held && Held->ToString() == TEXT("Ask"); }},
		{TEXT("StageDirections"), [](UObject* O) {
			Cast<IArticyObjectWithStageDirections>(O)->SetStageDirections(FText::FromString(TEXT("softly")));
			const FText* Held = ArticyObjectProperty::Find<FText>(O, TEXT("StageDirections"));
			return Held && Held->ToString() == TEXT("softly"); }},
		{TEXT("Speaker"), [](UObject* O) {
			// Only the id is written and read here, so no object with id 12 has to exist. Setting
			// a speaker from an object has its own test below.
			Cast<IArticyObjectWithSpeaker>(O)->SetSpeakerId(FArticyId(12));
			return Cast<IArticyObjectWithSpeaker>(O)->GetSpeakerId() == FArticyId(12) && PropertyHolds(O, TEXT("Speaker"), FArticyId(12)); }},
		{TEXT("Target"), [](UObject* O) {
			Cast<IArticyObjectWithTarget>(O)->SetTargetId(FArticyId(13));
			return Cast<IArticyObjectWithTarget>(O)->GetTargetId() == FArticyId(13) && PropertyHolds(O, TEXT("Target"), FArticyId(13)); }},
		{TEXT("Transform"), [](UObject* O) {
			// Like the preview image, the transform is an object of its own and is compared by
			// identity.
			UArticyTransformation* Transform = NewObject<UArticyTransformation>(O);
			Cast<IArticyObjectWithTransform>(O)->SetTransform(Transform);
			return Cast<IArticyObjectWithTransform>(O)->GetTransform() == Transform && ArticyObjectProperty::GetObject<UArticyTransformation>(O, TEXT("Transform")) == Transform; }},
		{TEXT("Vertices"), [](UObject* O) {
			const TArray<FVector2D> Points = {FVector2D(1.0, 2.0)};
			Cast<IArticyObjectWithVertices>(O)->SetVertices(Points);
			return Cast<IArticyObjectWithVertices>(O)->GetVertices() == Points && PropertyHolds(O, TEXT("Vertices"), Points); }},
	};
	return Trips;
}

// One row of the class table: the class, its direct superclass, and two space-separated lists in
// declaration order. Interfaces holds names without the ArticyObjectWith prefix, and Properties
// holds the class's own properties without the inherited ones.
struct FObjectClassCase
{
	UClass* Class;
	UClass* Base;
	FString Interfaces;
	FString Properties;
};

// The leading space keeps the last word of the list before it apart: "... ShortId" + Pins ends in
// "ShortId InputPins OutputPins".
const TCHAR* const Pins = TEXT(" InputPins OutputPins");
}

using namespace StoryObjectsTestsPrivate;

// Compares each class with its row by reflection, then writes and reads a value through each
// declared interface that has a round trip. The lists must match in content and in order, so
// adding, removing, renaming or moving a property or interface in one of these classes means
// changing its row too.
TEST(StoryObjects, EachClassDeclaresItsInterfacesAndPropertiesInOrder)
{
	// Serves as the interface list and as the start of the property list for dialogues, flow
	// fragments and locations. The first two add the pins, while a location has none.
	const FString Dialogue = TEXT("Attachments DisplayName PreviewImage Color Text ExternalId Position ZIndex Size ShortId");
	// Shared by zones, paths, location texts and location images. These have Vertices and
	// Transform where the other lists have Position.
	const FString ZoneInterfaces = TEXT("DisplayName PreviewImage Vertices Transform Color Text ExternalId ZIndex Size ShortId");
	// The property list of conditions and instructions. Their interface lists are written out
	// separately because Expression is a property with no interface of this family.
	const FString Condition = TEXT("DisplayName Text ExternalId Position ZIndex Size ShortId Expression Color");
	// Where a property list is longer than its interface list, the extra names are plain
	// properties without an ArticyObjectWith interface, such as SplitHeight on a dialogue fragment
	// or Filename on an asset.
	const FObjectClassCase Cases[] = {
		{UCorvaneDialogue::StaticClass(), UArticyDialogue::StaticClass(), Dialogue, Dialogue + Pins},
		{UCorvaneFlowFragment::StaticClass(), UArticyFlowFragment::StaticClass(), Dialogue, Dialogue + Pins},
		{UCorvaneDialogueFragment::StaticClass(), UArticyDialogueFragment::StaticClass(),
			TEXT("MenuText StageDirections Speaker Color Text ExternalId Position ZIndex Size ShortId"),
			TEXT("MenuText StageDirections Speaker SplitHeight Color Text ExternalId Position ZIndex Size ShortId InputPins OutputPins")},
		{UCorvaneHub::StaticClass(), UArticyHub::StaticClass(), TEXT("DisplayName Color Text ExternalId Position ZIndex Size ShortId"),
			TEXT("DisplayName Color Text ExternalId Position ZIndex Size ShortId InputPins OutputPins")},
		{UCorvaneJump::StaticClass(), UArticyJump::StaticClass(), TEXT("Color Text ExternalId Position ZIndex Size ShortId"),
			TEXT("Color Text ExternalId Position ZIndex Size ShortId InputPins OutputPins")},
		{UCorvaneCondition::StaticClass(), UArticyCondition::StaticClass(), TEXT("DisplayName Text ExternalId Position ZIndex Size ShortId Color"),
			Condition + Pins},
		{UCorvaneInstruction::StaticClass(), UArticyInstruction::StaticClass(), TEXT("DisplayName Text ExternalId Position ZIndex Size ShortId Color"),
			Condition + Pins},
		{UCorvaneEntity::StaticClass(), UArticyEntity::StaticClass(), TEXT("Attachments DisplayName Color Text ExternalId Position ZIndex Size PreviewImage ShortId"),
			TEXT("Attachments DisplayName Color Text ExternalId Position ZIndex Size PreviewImage ShortId")},
		{UCorvaneLocation::StaticClass(), UArticyLocation::StaticClass(), Dialogue, Dialogue},
		{UCorvaneTextObject::StaticClass(), UArticyTextObject::StaticClass(), TEXT("DisplayName Attachments PreviewImage Color Text ExternalId Position ZIndex Size ShortId"),
			TEXT("DisplayName Attachments PreviewImage Color Text ExternalId Position ZIndex Size ShortId")},
		{UCorvaneDocument::StaticClass(), UArticyDocument::StaticClass(), TEXT("DisplayName Color Text ExternalId Position ZIndex Size ShortId"),
			TEXT("DisplayName Color Text ExternalId Position ZIndex Size ShortId")},
		{UCorvaneAsset::StaticClass(), UArticyAsset::StaticClass(), TEXT("DisplayName PreviewImage Color Text ExternalId Position ZIndex Size ShortId"),
			TEXT("DisplayName Filename OriginalSource PreviewImage Color Text ExternalId Position ZIndex Size ShortId")},
		{UCorvaneComment::StaticClass(), UArticyComment::StaticClass(), TEXT("Color Text ExternalId Position ZIndex Size ShortId"),
			TEXT("CreatedBy CreatedOn Color Text ExternalId Position ZIndex Size ShortId")},
		{UCorvaneUserFolder::StaticClass(), UArticyUserFolder::StaticClass(), TEXT("DisplayName ExternalId ShortId ZIndex"), TEXT("DisplayName ExternalId ShortId ZIndex")},
		{UCorvaneSpot::StaticClass(), UArticySpot::StaticClass(), TEXT("DisplayName Color Text ExternalId Position ZIndex Size PreviewImage ShortId"),
			TEXT("DisplayName Color Text ExternalId Position ZIndex Size PreviewImage ShortId Visibility DisplayNameColor DisplayNameSize OutlineColor OutlineSize "
				 "OutlineStyle Selectability ShowDisplayName DropShadow")},
		{UCorvaneZone::StaticClass(), UArticyZone::StaticClass(), ZoneInterfaces,
			TEXT("DisplayName PreviewImage Vertices Transform ShapeType Color Text ExternalId ZIndex Size ShortId Visibility OutlineColor OutlineSize OutlineStyle "
				 "DisplayNameColor DisplayNameSize Selectability ShowDisplayName DropShadow")},
		{UCorvanePath::StaticClass(), UArticyPath::StaticClass(), ZoneInterfaces,
			TEXT("DisplayName PreviewImage Vertices Transform Color Text ExternalId ZIndex Size ShortId Visibility Selectability DisplayNameColor DisplayNameSize "
				 "OutlineColor OutlineSize OutlineStyle StartCap EndCap LineWidth ShowDisplayName DropShadow")},
		{UCorvaneLink::StaticClass(), UArticyLink::StaticClass(), TEXT("Color Text ExternalId Position ZIndex Size Target ShortId"),
			TEXT("Color Text ExternalId Position ZIndex Size Target ShortId Visibility DisplayNameColor DisplayNameSize Selectability ShowDisplayName DropShadow")},
		{UCorvaneLocationText::StaticClass(), UArticyLocationText::StaticClass(), ZoneInterfaces,
			TEXT("DisplayName PreviewImage Anchors Vertices Transform ShapeType Color Text ExternalId ZIndex Size ShortId Visibility OutlineColor OutlineSize "
				 "OutlineStyle Selectability ForcedWidth ForcedHeight DropShadow")},
		{UCorvaneLocationImage::StaticClass(), UArticyLocationImage::StaticClass(), ZoneInterfaces,
			TEXT("DisplayName PreviewImage Anchors Vertices Transform ShapeType Color Text ExternalId ZIndex Size ShortId Visibility OutlineColor OutlineSize "
				 "OutlineStyle Selectability ClipRect ImageOpacity ImageAsset CachedImageWidth CachedImageHeight DisplayNameColor DisplayNameSize DropShadow ShowDisplayName")},
	};
	for (const FObjectClassCase& Case : Cases)
	{
		// Adds the class name to failures inside the loop, which would otherwise all point at the
		// same lines.
		SCOPED_TRACE(*Case.Class->GetName());
		// The direct superclass must match exactly, so a class slipped in between the two would
		// fail here even though it still derives from Base.
		EXPECT_EQ(Case.Class->GetSuperClass(), Case.Base);
		EXPECT_EQ(OwnProperties(Case.Class), Split(Case.Properties));
		const TArray<FString> Declared = Split(Case.Interfaces);
		EXPECT_EQ(Interfaces(Case.Class, TEXT("ArticyObjectWith")), Declared);
		// Each interface reaches the property of its exact name; the others are not declared.
		UObject* Object = NewObject<UObject>(GetTransientPackage(), Case.Class);
		// One object goes through all its round trips. Each trip writes only the property it then
		// reads, so the order of the map does not matter.
		for (const auto& Trip : RoundTrips())
		{
			// This guard is what keeps a check away from a class without its interface, where Cast
			// would give null and the setter call would crash.
			if (Declared.Contains(Trip.Key))
			{
				EXPECT_TRUE(Trip.Value(Object)) << *Trip.Key;
			}
		}
	}
}

// Checks what the objects hold before any data is loaded. The export test at the end relies on
// some of these values differing from the loaded ones.
TEST(StoryObjects, FreshObjectsHoldTheirDefaults)
{
	const UCorvaneSpot* Spot = NewObject<UCorvaneSpot>();
	EXPECT_EQ(Spot->Visibility, ECorvaneVisibilityModes::Invisible);
	EXPECT_EQ(Spot->Selectability, ECorvaneSelectabilityModes::Unselectable);
	EXPECT_EQ(Spot->OutlineStyle, ECorvaneOutlineStyle::Solid);
	// Opaque black: alpha is 1, so this is not the same as a colour with all four components zero.
	EXPECT_EQ(Spot->Color, FLinearColor(0.f, 0.f, 0.f, 1.f));
	EXPECT_EQ(Spot->DisplayNameColor, FLinearColor(0.f, 0.f, 0.f, 1.f));
	EXPECT_EQ(Spot->DisplayNameSize, 0);
	EXPECT_EQ(Spot->Position, FVector2D(0.0, 0.0));
	EXPECT_FALSE(Spot->ShowDisplayName);
	EXPECT_EQ(Spot->PreviewImage, nullptr);

	const UCorvaneDefaultBasicCharacterFeatureFeature* Character = NewObject<UCorvaneDefaultBasicCharacterFeatureFeature>();
	// The export test expects Female and 34 for a loaded character, so Male and 0 here show that
	// those values come from the data.
	EXPECT_EQ(Character->Sex, ECorvaneSex::Male);
	EXPECT_EQ(Character->Age, 0.f);
	EXPECT_TRUE(Character->FullName.IsEmpty());

	const UCorvanePath* Path = NewObject<UCorvanePath>();
	EXPECT_EQ(Path->StartCap, ECorvanePathCaps::ColoredDot);
	EXPECT_EQ(NewObject<UCorvaneZone>()->ShapeType, ECorvaneShapeType::Invalid);
	EXPECT_EQ(NewObject<UCorvaneIsRecommendedFeature>()->IsRecomended, false);
	// Pins the number behind an enumerator. Inserting or reordering entries ahead of it would
	// change the number and fail here, even though code that uses the name would still compile.
	EXPECT_EQ(uint8(ECorvanePathCaps::Disc), 6);
	EXPECT_EQ(uint8(ECorvaneLocationAnchorSize::Large), 2);
	EXPECT_EQ(uint8(ECorvanePreviewImageViewBoxModes::Custom), 1);
}

// A fragment keeps its speaker as an id and not as a pointer, so the object form of the setter has
// to translate in both cases, with a speaker and with null.
TEST(StoryObjects, ASpeakerSetFromAnObjectStoresItsIdAndFromNoneZero)
{
	UCorvaneDialogueFragment* Line = NewObject<UCorvaneDialogueFragment>();
	UCorvaneEntity* Speaker = NewObject<UCorvaneEntity>();
	// The entity gets its id before it is handed over, since the id is all that the fragment keeps
	// of it.
	Speaker->InitializeStoryObject(FArticyId(0x0100000000000042ull), FName(TEXT("Chr_Speaker")));
	// The calls go through the interface while the expectations read the class's own Speaker
	// property, so both must refer to the same value.
	IArticyObjectWithSpeaker& WithSpeaker = *Line;
	WithSpeaker.SetSpeaker(Speaker);
	EXPECT_EQ(Line->Speaker, FArticyId(0x0100000000000042ull));
	EXPECT_EQ(WithSpeaker.GetSpeakerId(), Line->Speaker);
	// Null must clear the earlier id rather than leave it in place. The result equals a
	// default-made id and also reports itself as null.
	WithSpeaker.SetSpeaker(nullptr);
	EXPECT_EQ(Line->Speaker, FArticyId());
	EXPECT_TRUE(Line->Speaker.IsNull());
}

// Each feature name has to turn up in three places. For "SoundFile" these are the property
// SoundFile, the interface CorvaneObjectWithSoundFileFeature and the function GetFeatureSoundFile.
// The test derives all three from the one word in the table and then checks that the getter
// returns what the property holds.
TEST(StoryObjects, TemplatesReturnTheirFeaturesAndNoneWithoutThem)
{
	struct FCase
	{
		UClass* Class;
		UClass* Base;
		// Space-separated feature names in declaration order, as the properties are named.
		const TCHAR* Features;
	};
	// Templates build on the project's own classes, such as UCorvaneEntity, and a row lists only
	// what the template itself adds. The properties already covered by the class table are
	// inherited and do not appear here.
	const FCase Cases[] = {
		{UCorvaneCustomTemplate::StaticClass(), UCorvaneDialogue::StaticClass(), TEXT("")},
		{UCorvaneCustomTemplate_02::StaticClass(), UCorvaneDialogueFragment::StaticClass(), TEXT("")},
		{UCorvaneVOfile::StaticClass(), UCorvaneDialogueFragment::StaticClass(), TEXT("SoundFile")},
		{UCorvaneIsRecommended::StaticClass(), UCorvaneDialogueFragment::StaticClass(), TEXT("IsRecommended")},
		{UCorvaneDefaultSupportingCharacterTemplate::StaticClass(), UCorvaneEntity::StaticClass(), TEXT("DefaultBasicCharacterFeature")},
		{UCorvaneDefaultSupportingCharacterTemplate_02::StaticClass(), UCorvaneEntity::StaticClass(), TEXT("DefaultBasicCharacterFeature_02 DefaultBasicCharacterFeature")},
		{UCorvaneDefaultMainCharacterTemplate::StaticClass(), UCorvaneEntity::StaticClass(), TEXT("DefaultExtendedCharacterFeature DefaultBasicCharacterFeature")},
		{UCorvanePlayer_Character::StaticClass(), UCorvaneEntity::StaticClass(), TEXT("DefaultExtendedCharacterFeature DefaultBasicCharacterFeature")},
		{UCorvaneDefaultMainCharacterTemplate_02::StaticClass(), UCorvaneEntity::StaticClass(),
			TEXT("Approval_Properties DefaultExtendedCharacterFeature DefaultBasicCharacterFeature")},
		{UCorvaneDefaultMainCharacterTemplate_03::StaticClass(), UCorvaneEntity::StaticClass(),
			TEXT("DefaultBasicCharacterFeature_02 DefaultExtendedCharacterFeature DefaultBasicCharacterFeature")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.Class->GetName());
		const TArray<FString> Features = Split(Case.Features);
		EXPECT_EQ(Case.Class->GetSuperClass(), Case.Base);
		EXPECT_EQ(OwnProperties(Case.Class), Features);
		TArray<FString> FeatureInterfaces;
		for (const FString& Feature : Features)
		{
			// The suffix is added even when the name already ends in it:
			// DefaultBasicCharacterFeature gives DefaultBasicCharacterFeatureFeature.
			FeatureInterfaces.Add(Feature + TEXT("Feature"));
		}
		EXPECT_EQ(Interfaces(Case.Class, TEXT("CorvaneObjectWith")), FeatureInterfaces);

		UObject* Object = NewObject<UObject>(GetTransientPackage(), Case.Class);
		for (const FString& Feature : Features)
		{
			// The cast gives null both when the property is missing and when it is not an object
			// reference. The assertion ends the test there, because the lines below use the
			// property.
			const FObjectPropertyBase* Property = CastField<FObjectPropertyBase>(Case.Class->FindPropertyByName(FName(*Feature)));
			ASSERT_NE(Property, nullptr) << *Feature;
			// Only functions known to reflection are found by name, so a getter that lost its
			// UFUNCTION mark would fail here while C++ callers still compiled.
			UFunction* Getter = Case.Class->FindFunctionByName(FName(*(TEXT("GetFeature") + Feature)));
			ASSERT_NE(Getter, nullptr) << *Feature;
			// The parameter block ProcessEvent works on. The getter takes no arguments, so the
			// block is just the returned pointer. It has to match the function's signature, since
			// the call writes its result straight into this memory.
			struct FResult
			{
				UObject* ReturnValue = nullptr;
			};
			// None without data: a template makes no feature of its own.
			FResult Empty;
			Object->ProcessEvent(Getter, &Empty);
			EXPECT_EQ(Empty.ReturnValue, nullptr) << *Feature;
			// Reads the property directly as well, so that a null from the getter is known to mean
			// an empty property.
			EXPECT_EQ(Property->GetObjectPropertyValue_InContainer(Object), nullptr);
			// The property names the class to create, so one loop can fill features of any type.
			// The template is the outer of the feature.
			UObject* Stored = NewObject<UObject>(Object, Property->GetPropertyClass());
			Property->SetObjectPropertyValue_InContainer(Object, Stored);
			FResult Filled;
			Object->ProcessEvent(Getter, &Filled);
			// The same getter that gave null a moment ago must now give the stored object itself.
			EXPECT_EQ(Filled.ReturnValue, Stored) << *Feature;
		}
	}
	// The typed getters, as game code calls them.
	UCorvaneVOfile* Line = NewObject<UCorvaneVOfile>();
	EXPECT_EQ(Line->GetFeatureSoundFile(), nullptr);
	Line->SoundFile = NewObject<UCorvaneSoundFileFeature>(Line);
	// Called through the interface, the getter must reach the same property as the call on the
	// class.
	EXPECT_EQ(static_cast<ICorvaneObjectWithSoundFileFeature*>(Line)->GetFeatureSoundFile(), Line->SoundFile);
}

// Loads a fixture export and follows it from lookup by name, through features and speaker links,
// to running a condition and an instruction. Most checks on loaded values use ones that differ
// from the defaults of a fresh object, so an object that was created but not filled would be
// noticed.
TEST(StoryObjects, AStoryExportLoadsIntoTheseClasses)
{
	// Comes first because the story data below is named by a path under /Test.
	MountTestFixtureContent();
	// The world first: it boots the engine, whose settings the story data change must follow. A
	// world without the game's state makes its story database only when first asked.
	FTestWorld TestWorld(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	// Declared after the world, so it is destroyed before the world when the test ends, on an
	// early return from a failed assertion too.
	FScopedStoryData Story({TEXT("/Test/Story/Story_CorvaneClasses")});
	// Asked for only now, after the story data has been changed, because this first request is
	// what makes the database.
	const UCorvaneDatabase* Database = UCorvaneDatabase::Get(TestWorld.GetWorld());
	ASSERT_NE(Database, nullptr);
	// The six are the objects looked up by name below: Chr_Isolde, DFr_Greeting, DFr_Option,
	// Cond_ArmorCheck, Ins_QuizAnswer and Spot_Grocery. An object added to the fixture changes
	// this count.
	EXPECT_EQ(Database->NumObjects(), 6);

	const UCorvaneDefaultMainCharacterTemplate_02* Isolde = Database->GetObjectByName<UCorvaneDefaultMainCharacterTemplate_02>(TEXT("Chr_Isolde"));
	ASSERT_NE(Isolde, nullptr);
	EXPECT_EQ(Isolde->DisplayName.ToString(), TEXT("Isolde"));
	ASSERT_NE(Isolde->GetFeatureDefaultBasicCharacterFeature(), nullptr);
	// The default is Male, so Female can only have come from the export.
	EXPECT_EQ(Isolde->GetFeatureDefaultBasicCharacterFeature()->Sex, ECorvaneSex::Female);
	EXPECT_EQ(Isolde->GetFeatureDefaultBasicCharacterFeature()->Age, 34.f);
	ASSERT_NE(Isolde->GetFeatureApproval_Properties(), nullptr);
	EXPECT_EQ(Isolde->GetFeatureApproval_Properties()->ApprovalScore, 2.5f);
	EXPECT_EQ(Isolde->GetFeatureApproval_Properties()->ApprovalEncounter_Choice_2nd, TEXT("Kept the tape"));
	// No extended feature in the export: none.
	EXPECT_EQ(Isolde->GetFeatureDefaultExtendedCharacterFeature(), nullptr);

	const UCorvaneVOfile* Line = Database->GetObjectByName<UCorvaneVOfile>(TEXT("DFr_Greeting"));
	ASSERT_NE(Line, nullptr);
	// The link is stored as an id. The next check resolves that id through the world and must
	// arrive at the same object that the lookup by name returned.
	EXPECT_EQ(Line->Speaker, Isolde->GetId());
	EXPECT_EQ(static_cast<const IArticyObjectWithSpeaker&>(*Line).GetSpeaker(TestWorld.GetWorld()), Isolde);
	ASSERT_NE(Line->GetFeatureSoundFile(), nullptr);
	// The voice line is also held as an id, here compared by its raw 64-bit value.
	EXPECT_EQ(Line->GetFeatureSoundFile()->VOline, FArticyId(0x0100000000000031ull));
	EXPECT_EQ(Line->InputPins.Num(), 1);

	const UCorvaneIsRecommended* Option = Database->GetObjectByName<UCorvaneIsRecommended>(TEXT("DFr_Option"));
	ASSERT_NE(Option, nullptr);
	EXPECT_EQ(Option->GetFeatureIsRecommended(), nullptr) << "its export carries no feature";

	const UCorvaneCondition* Condition = Database->GetObjectByName<UCorvaneCondition>(TEXT("Cond_ArmorCheck"));
	// Both the object and its compiled expression must be there, since the steps below evaluate
	// the one through the other.
	ASSERT_TRUE(Condition && Condition->Expression);
	EXPECT_EQ(Condition->GetExpression(), Condition->Expression);
	const UCorvaneInstruction* Instruction = Database->GetObjectByName<UCorvaneInstruction>(TEXT("Ins_QuizAnswer"));
	ASSERT_TRUE(Instruction && Instruction->Expression);

	// Run as the dialogue flow runs them, against the database's global variables.
	UCorvaneGlobalVariables* Globals = Database->GetGVs();
	ASSERT_NE(Globals, nullptr);
	// The same condition is evaluated twice around a single change: false at first, then true once
	// Skill.Armor is 4. This shows that it reads the current value of the variable on each call.
	// The first two arguments are null, so the world is the only context the call is given.
	EXPECT_FALSE(Condition->Evaluate(nullptr, nullptr, TestWorld.GetWorld()));
	// A variable is addressed by its full name, the namespace and the variable joined by a dot.
	Globals->SetIntVariable(FArticyGvName(FName(TEXT("Skill.Armor"))), 4);
	EXPECT_TRUE(Condition->Evaluate(nullptr, nullptr, TestWorld.GetWorld()));
	EXPECT_TRUE(Instruction->Expression->Execute(nullptr, nullptr, TestWorld.GetWorld()));
	// Read from the same Globals object the database handed out, so the instruction must have
	// written there and not to some other set of variables.
	EXPECT_EQ(StoryTestScene::Number(Globals, TEXT("DLC_L02.FanserviceQuiz")), 1);

	const UCorvaneSpot* Spot = Database->GetObjectByName<UCorvaneSpot>(TEXT("Spot_Grocery"));
	ASSERT_NE(Spot, nullptr);
	// A fresh spot is Invisible with a Solid outline, so these two values show that the enums were
	// read from the export. Unselectable below is the same as the default.
	EXPECT_EQ(Spot->Visibility, ECorvaneVisibilityModes::Visible);
	EXPECT_EQ(Spot->OutlineStyle, ECorvaneOutlineStyle::DashDot);
	EXPECT_EQ(Spot->Selectability, ECorvaneSelectabilityModes::Unselectable);
}

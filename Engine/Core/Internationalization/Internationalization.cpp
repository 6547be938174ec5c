/*
 * Builds the fixed set of cultures on first use and resolves names to shared culture objects. A
 * lookup normalizes the name, searches the known cultures, then the regional ones made earlier,
 * and finally drops trailing parts until a known parent matches. SetCurrentCulture,
 * GetCurrentCulture, GetCulture and GetCultureNames lock Mutex, while FindKnownCulture relies on
 * its caller holding it. A real change of the current culture also raises a revision that can be
 * read without the lock.
 */
#include "Internationalization/Internationalization.h"

#include "Internationalization/Text.h"

#include <utility>

namespace InternationalizationPrivate
{
// UTF-8 spellings of the separators cultures use besides '.' and ','.
constexpr const TCHAR* NoBreakSpace = "\xC2\xA0";
constexpr const TCHAR* NarrowNoBreakSpace = "\xE2\x80\xAF";

struct FCultureDefinition
{
	const TCHAR* Name;
	const TCHAR* EnglishName;
	const TCHAR* NativeName;
	const TCHAR* DecimalSeparator;
	const TCHAR* GroupingSeparator;
	int32 MinimumGroupingDigits;
	// Written between the number and the percent sign ("" or a no-break space).
	const TCHAR* PercentSpacing;
};

// Rules not set here keep their struct defaults, so cultures built from the table group by three
// digits and use "-" as the negative prefix.
FCultureRef MakeCulture(const FCultureDefinition& Definition, const FString& Name)
{
	FDecimalNumberFormattingRules NumberRules;
	NumberRules.DecimalSeparator = Definition.DecimalSeparator;
	NumberRules.GroupingSeparator = Definition.GroupingSeparator;
	NumberRules.MinimumGroupingDigits = Definition.MinimumGroupingDigits;

	// Copied once the number rules are filled, so percentages share separators and grouping and
	// differ only in their suffixes.
	FDecimalNumberFormattingRules PercentRules = NumberRules;
	const FString PercentSuffix = FString(Definition.PercentSpacing) + TEXT("%");
	PercentRules.PositiveSuffix = PercentSuffix;
	PercentRules.NegativeSuffix = PercentSuffix;

	return MakeShared<FCulture>(Name, FString(Definition.EnglishName), FString(Definition.NativeName), std::move(NumberRules), std::move(PercentRules));
}

// Kept outside KnownDefinitions, so GetCultureNames does not list it; GetInvariantCulture hands it
// out.
const FCultureDefinition InvariantDefinition = { "", "Invariant Language (Invariant Country)", "Invariant Language (Invariant Country)", ".", ",", 1, "" };

// The cultures the game ships text for, plus their common parents.
const FCultureDefinition KnownDefinitions[] = {
	{ "en", "English", "English", ".", ",", 1, "" },
	{ "de", "German", "Deutsch", ",", ".", 1, NoBreakSpace },
	{ "fr", "French", "fran\xC3\xA7" "ais", ",", NarrowNoBreakSpace, 1, NarrowNoBreakSpace },
	{ "es", "Spanish", "espa\xC3\xB1ol", ",", ".", 2, NoBreakSpace },
	{ "it", "Italian", "italiano", ",", ".", 1, "" },
	{ "pt", "Portuguese", "portugu\xC3\xAAs", ",", ".", 1, "" },
	{ "pl", "Polish", "polski", ",", NoBreakSpace, 2, "" },
	{ "ru", "Russian", "\xD1\x80\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9", ",", NoBreakSpace, 1, NoBreakSpace },
	{ "ja", "Japanese", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", ".", ",", 1, "" },
	{ "ko", "Korean", "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4", ".", ",", 1, "" },
	{ "zh", "Chinese", "\xE4\xB8\xAD\xE6\x96\x87", ".", ",", 1, "" },
	{ "zh-Hans", "Chinese (Simplified)", "\xE4\xB8\xAD\xE6\x96\x87\xEF\xBC\x88\xE7\xAE\x80\xE4\xBD\x93\xEF\xBC\x89", ".", ",", 1, "" },
	{ "zh-Hant", "Chinese (Traditional)", "\xE4\xB8\xAD\xE6\x96\x87\xEF\xBC\x88\xE7\xB9\x81\xE9\xAB\x94\xEF\xBC\x89", ".", ",", 1, "" },
	{ "eo", "Esperanto", "esperanto", ",", NoBreakSpace, 1, "" },
};

// "de_DE" and "de-de" are both "de-DE"-style names: separators become '-', and the name must be
// letters, digits and separators only.
bool NormalizeCultureName(const FString& InName, FString& OutName)
{
	OutName = InName.TrimStartAndEnd();
	if (OutName.IsEmpty() || OutName.Len() > 32)
	{
		return false;
	}
	// Has to run before the character check, which accepts '-' but not '_'.
	OutName.ReplaceCharInline('_', '-');
	for (const TCHAR C : OutName)
	{
		if (!FChar::IsAlnum(C) && C != '-')
		{
			return false;
		}
	}
	return !OutName.StartsWith(TEXT("-")) && !OutName.EndsWith(TEXT("-"));
}
}

FInternationalization& FInternationalization::Get()
{
	// Never destroyed, so texts stay usable in static destructors.
	static FInternationalization* Instance = new FInternationalization();
	return *Instance;
}

// CurrentCulture starts as the same object as DefaultCulture, which works because DefaultCulture
// is declared before it. The default is row 0 of the table, so putting another row first changes
// the start-up culture.
FInternationalization::FInternationalization()
	: InvariantCulture(InternationalizationPrivate::MakeCulture(InternationalizationPrivate::InvariantDefinition, FString()))
	, DefaultCulture(InternationalizationPrivate::MakeCulture(InternationalizationPrivate::KnownDefinitions[0], FString(InternationalizationPrivate::KnownDefinitions[0].Name)))
	, CurrentCulture(DefaultCulture)
{
	// Lists the DefaultCulture object itself, and the loop starts at 1. A second "en" object would
	// make SetCurrentCulture("en") look like a change.
	KnownCultures.Add(DefaultCulture);
	for (SIZE_T Index = 1; Index < UE_ARRAY_COUNT(InternationalizationPrivate::KnownDefinitions); ++Index)
	{
		const InternationalizationPrivate::FCultureDefinition& Definition = InternationalizationPrivate::KnownDefinitions[Index];
		KnownCultures.Add(InternationalizationPrivate::MakeCulture(Definition, FString(Definition.Name)));
	}
}

// Call with Mutex held: it walks both lists and may append to RegionalCultures.
FCulturePtr FInternationalization::FindKnownCulture(const FString& CultureName) const
{
	FString Name;
	if (!InternationalizationPrivate::NormalizeCultureName(CultureName, Name))
	{
		return nullptr;
	}
	for (const FCultureRef& Culture : KnownCultures)
	{
		if (Culture->GetName() == Name)
		{
			return Culture;
		}
	}
	for (const FCultureRef& Culture : RegionalCultures)
	{
		if (Culture->GetName() == Name)
		{
			return Culture;
		}
	}

	// A regional name formats like the closest known parent ("zh-Hans-CN" -> "zh-Hans" -> "zh").
	FString Parent = Name;
	int32 Separator = INDEX_NONE;
	while (Parent.FindLastChar('-', Separator))
	{
		// Parent gets shorter each round, so the loop ends once no '-' is left; an unknown
		// language falls through to null.
		Parent.LeftInline(Separator);
		for (const FCultureRef& Culture : KnownCultures)
		{
			if (Culture->GetName() == Parent)
			{
				// Keeps the requested name but takes everything else from the parent: "de-AT"
				// reports that name, yet its English name is "German".
				FCultureRef Regional = MakeShared<FCulture>(Name, Culture->GetEnglishName(), Culture->GetNativeName(),
					Culture->GetDecimalNumberFormattingRules(), Culture->GetPercentFormattingRules());
				RegionalCultures.Add(Regional);
				return Regional;
			}
		}
	}
	return nullptr;
}

bool FInternationalization::SetCurrentCulture(const FString& CultureName)
{
	// Covers lookup and assignment together. FindKnownCulture must not lock again, since
	// std::mutex is not recursive.
	std::lock_guard Lock(Mutex);
	const FCulturePtr Culture = FindKnownCulture(CultureName);
	if (!Culture.IsValid())
	{
		return false;
	}
	// Comparing pointers is enough because a name resolves to one stored object. Going from "de"
	// to "de-AT" counts as a change.
	if (Culture.Get() != CurrentCulture.operator->())
	{
		CurrentCulture = Culture.ToSharedRef();
		// Raised after the new culture is stored, so a thread that sees the new revision and then
		// asks for the culture gets this one or a later one.
		CultureRevision.fetch_add(1, std::memory_order_acq_rel);
	}
	return true;
}

FCultureRef FInternationalization::GetCurrentCulture() const
{
	std::lock_guard Lock(Mutex);
	// The copied reference keeps the culture alive for the caller after another thread switches.
	return CurrentCulture;
}

FCulturePtr FInternationalization::GetCulture(const FString& CultureName) const
{
	std::lock_guard Lock(Mutex);
	// Although const, this can store a new regional culture; the current culture stays as it is.
	return FindKnownCulture(CultureName);
}

void FInternationalization::GetCultureNames(TArray<FString>& OutCultureNames) const
{
	std::lock_guard Lock(Mutex);
	OutCultureNames.Reset();
	for (const FCultureRef& Culture : KnownCultures)
	{
		OutCultureNames.Add(Culture->GetName());
	}
}

FText FInternationalization::ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(const TCHAR* InTextLiteral, const TCHAR* InNamespace, const TCHAR* InKey)
{
	// The argument order changes here: the text literal comes first in this call but last in the
	// one below.
	return FText::AsLocalizable_Advanced(FString(InNamespace), FString(InKey), FString(InTextLiteral));
}

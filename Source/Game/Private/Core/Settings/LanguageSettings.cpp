#include "Core/Settings/LanguageSettings.h"

const FString* ULanguageSettings::FindCultureName(int32 Language) const
{
	// Values outside the enumeration have no entry of their own and take English's.
	if (Language >= 0 && Language <= static_cast<int32>(ELanguage::Esperanto))
	{
		if (const FString* Culture = LanguageMap.Find(static_cast<ELanguage>(Language)))
		{
			return Culture;
		}
	}
	return LanguageMap.Find(ELanguage::English);
}

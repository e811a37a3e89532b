/*
 * Opens a protected file by trying the key at hand and asking for another through KeyPrompt
 * whenever it is blank or yields a bad checksum. The loop stops on a successful read, on cancel,
 * or on a file that is not protected or has a bad size; those two go to CryptoErrorReport.
 * CryptoErrorMessage supplies the dialog texts for those two codes.
 */
#include "crypto/CryptoAttempt.h"

#include "crypto/FileCipher.h"
#include "text/Cp1251.h"

namespace travo {

bool CryptoLoadFromFile(const std::filesystem::path& path, std::string& key, KeyPrompt& prompt,
                        CryptoErrorReport& errors, std::string& payload) {
    prompt.BeginAttempt();
    bool success = true;
    bool running = true;
    while (running) {
        // A blank key is never tried on the file; the loop goes straight to asking.
        if (TrimBlanks(key).empty()) success = false;
        while (running && !success) {
            if (prompt.FieldEmpty()) prompt.SetWrongKeyShown(false);
            if (auto typed = prompt.Ask()) {
                key = std::move(*typed);
                success = !TrimBlanks(key).empty();
            } else {
                success = false;
                // Cancel ends the whole attempt with false, leaving key and payload as they were.
                running = false;
            }
        }
        if (!success) continue;
        CryptoResult result = LoadCryptoFile(path, ExpandKeyText(key));
        switch (result.code) {
        case CryptoRead:
            payload = std::move(result.payload);
            running = false;
            break;
        case CryptoNotProtected:
        case CryptoBadSize:
            errors.ShowCryptoError(result.code);
            success = false;
            running = false;
            break;
        // A checksum failure means a wrong key: the wrong-key line is shown and, because running
        // stays true, the prompt is asked again.
        case CryptoBadChecksum:
            prompt.SetWrongKeyShown(true);
            success = false;
            break;
        // Any other code, such as a key too short once expanded, asks again without showing the
        // wrong-key line.
        default: success = false; break;
        }
    }
    return success;
}

CryptoMessage CryptoErrorMessage(int code) {
    const std::string recommendation = Cp1251FromUtf8("Проверьте источник файла");
    if (code == CryptoNotProtected) {
        return {
            Cp1251FromUtf8("Ошибка контрольной сигнатуры файла конфигурации - файл не относится к "
                           "устройству") +
                std::string(41, ' ') + Cp1251FromUtf8("\"ТРАВО ВАРНОТ 18кГц 4\""),
            recommendation};
    }
    if (code == CryptoBadSize) {
        return {Cp1251FromUtf8("Ошибка размера файла конфигурации - файл не верный "),
                recommendation};
    }
    return {};
}

} // namespace travo

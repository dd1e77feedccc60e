/*
 * Turns an errno value into a short Russian phrase with one switch, where codes of like meaning
 * share a phrase and the rest are given by number.
 */
#include "SystemReason.h"

#include <cerrno>

std::string SystemReason(int error)
{
    // Case values must differ, so two names that the platform defines as the same number, as Linux
    // does with EAGAIN and EWOULDBLOCK, cannot both be listed here.
    switch (error) {
    case ENOENT:
        return "нет такого файла или папки";
    case EACCES:
    case EPERM:
        return "нет доступа";
    case EISDIR:
        return "это папка";
    case ENOTDIR:
        return "часть пути не папка";
    case ENOSPC:
        return "нет места на диске";
    case EDQUOT:
        return "превышена дисковая квота";
    case EFBIG:
        return "файл слишком велик";
    case EROFS:
        return "файловая система только для чтения";
    case EBADF:
        return "поток закрыт";
    case EPIPE:
        return "читающая сторона канала закрыта";
    case EIO:
        return "ошибка ввода-вывода";
    case ENAMETOOLONG:
        return "слишком длинное имя";
    case ELOOP:
        return "слишком много символических ссылок";
    case EBUSY:
    case ETXTBSY:
        return "файл занят";
    case ENXIO:
    case ENODEV:
        return "нет такого устройства";
    case EINVAL:
        return "недопустимая операция для этого файла";
    default:
        return "системная ошибка " + std::to_string(error);
    }
}
